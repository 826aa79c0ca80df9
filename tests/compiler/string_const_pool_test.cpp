// The literal pool hands back every text in order, whether it stayed in memory or was moved
// to the temporary file (a pool that may keep only a few bytes moves nearly all of them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/tables/string_const_pool.h"

namespace velmar {
namespace {

std::vector<std::string> Texts() {
    std::vector<std::string> texts = {"", "A", std::string("\0\x1a\r\n\xff", 5),
                                      std::string(255, 'z'), ""};
    for (int i = 0; i < 100; ++i) texts.push_back("text " + std::to_string(i));
    return texts;
}

std::vector<std::string> RoundTrip(StringConstPool& pool, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) pool.Add(text);
    std::vector<std::string> back;
    pool.ForEach([&back](int32_t row, const TStringConst& literal) {
        EXPECT_EQ(row, static_cast<int32_t>(back.size()));
        EXPECT_EQ(literal.Len, literal.Text.size());
        back.push_back(literal.Text);
    });
    return back;
}

TEST(StringConstPool, KeepsEveryTextInOrderInMemoryAndInTheFile) {
    for (size_t limit : {size_t{1}, size_t{300}, StringConstPool::kPendingLimit}) {
        StringConstPool pool(limit);
        std::vector<std::string> texts = Texts();
        EXPECT_EQ(RoundTrip(pool, texts), texts) << "pending limit " << limit;
        EXPECT_EQ(pool.Count(), static_cast<int32_t>(texts.size()));
        EXPECT_EQ(pool.LastLength(), texts.back().size());
    }
}

TEST(StringConstPool, ClearForgetsTheFile) {
    StringConstPool pool(8);
    RoundTrip(pool, Texts());
    pool.Clear();
    EXPECT_EQ(RoundTrip(pool, {"one", "two"}), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace velmar
