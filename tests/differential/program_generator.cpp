#include "tests/differential/program_generator.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace differential {

namespace {

struct Array {
    std::string name;
    bool isWord;
    int rows;     // 0 for an array of one row, indexed by one expression
    int columns;
};

// A loop counter as the statements of its body see it: always within lo..hi.
struct Counter {
    std::string name;
    int lo, hi;
};

struct StringVariable {
    std::string name;
    int length;
};

// Loop nesting is bounded by the product of the loops' largest trip counts, so that every
// program ends within a few frames however its random parts fall.
constexpr int kMainLoopBudget = 48;
constexpr int kProcedureLoopBudget = 6;
constexpr int kMaxCallMultiplier = 12;
constexpr int kMaxWriteMultiplier = 6;
constexpr int kMaxDepth = 3;

const std::vector<std::string> kRelations = {" = ", " <> ", " < ", " > ", " <= ", " >= "};

class Generator {
public:
    explicit Generator(uint32_t seed) : random_(seed) {}

    std::string Program() {
        DeclareData();
        std::string procedures;
        const int procedureCount = Below(4);
        for (int p = 0; p < procedureCount; ++p) {
            scope_ = "P" + std::to_string(p);
            procedures += "PROCEDURE " + scope_ + ";\r\n" + Block(0, kProcedureLoopBudget) + ";\r\n";
            ++callable_;
        }
        scope_ = "";
        procedures += Routines();
        std::string main = Block(0, kMainLoopBudget);
        std::string constants = Constants();
        return (Chance(50) ? "PROGRAM Random;\r\n" : "") + constants + Declarations() + procedures + main +
               ".\r\n";
    }

private:
    int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) { return items[Below(static_cast<int>(items.size()))]; }

    void DeclareData() {
        constant_ = Below(65536);
        for (int i = 0; i < 4; ++i) words_.push_back("W" + std::to_string(i));
        for (int i = 0; i < 2; ++i) bytes_.push_back("B" + std::to_string(i));
        arrays_ = {{"V", true, 0, 2 + Below(9)},
                   {"M", true, 2 + Below(3), 2 + Below(4)},
                   {"VB", false, 0, 2 + Below(9)},
                   {"MB", false, 2 + Below(3), 2 + Below(4)}};
        // S0 may be a STRING[0], whose word (read as a number) is its length and W0's low byte.
        strings_ = {{"S0", Below(9)}, {"S1", 4 + Below(20)}};
        stringArray_ = {"SA", false, 2 + Below(3), 1 + Below(10)};
    }

    // K0 any number, K1 one computed from it, KS a literal, VN the bound of V.
    std::string Constants() {
        return Concat({"CONST K0 = ", std::to_string(constant_), "; K1 = K0 * 3 + ", std::to_string(Below(99)),
                       ";\r\n  KS = ", Literal(), "; VN = ", std::to_string(arrays_[0].columns), ";\r\n"});
    }

    std::string Declarations() const {
        std::string text = "VAR";
        for (auto s = strings_.rbegin(); s != strings_.rend(); ++s)
            text += " " + s->name + ": STRING[" + std::to_string(s->length) + "];\r\n   ";
        text += " W0, W1, W2, W3: WORD;\r\n    B0, B1: BYTE;\r\n";
        for (const Array& a : arrays_)
            text += "    " + a.name + ": ARRAY" + (a.isWord ? "WORD[" : "BYTE[") +
                    (a.rows ? std::to_string(a.rows) + ", " : "") +
                    (a.name == "V" ? "VN" : std::to_string(a.columns)) + "];\r\n";
        text += "    SA: ARRAYSTRING[" + std::to_string(stringArray_.rows) + ", " +
                std::to_string(stringArray_.columns) + "];\r\n";
        for (const std::string& counter : counters_) text += "    " + counter + ": WORD;\r\n";
        return text;
    }

    // Numbers at the edges of words and bytes, small ones, and any.
    std::string Number() {
        static const std::vector<std::string> edges = {"0", "1", "2", "3", "4", "7", "8", "10",
                                                       "16", "100", "128", "255", "256", "32767",
                                                       "32768", "65534", "65535", "$FF00"};
        switch (Below(10)) {
            case 0: return Chance(50) ? "K0" : "K1";
            case 1:
            case 2:
            case 3: return Pick(edges);
            case 4:
            case 5:
            case 6: return std::to_string(Below(20));
            default: return std::to_string(Below(65536));
        }
    }

    std::string Expression(int depth) {
        std::string text = Chance(8) ? Concat({Chance(50) ? "-" : "+", Term(depth)}) : Term(depth);
        for (int terms = Below(depth < 2 ? 3 : 1); terms > 0; --terms)
            text += Concat({Chance(50) ? " + " : " - ", Term(depth)});
        return text;
    }

    std::string Term(int depth) {
        static const std::vector<std::string> operators = {" * ", " / ", " % "};
        std::string text = Factor(depth);
        for (int factors = light_ ? 0 : Below(depth < 2 ? 3 : 1); factors > 0; --factors)
            text += Concat({Pick(operators), Chance(60) ? Number() : Factor(depth)});
        return text;
    }

    std::string Factor(int depth) {
        if (!functions_.empty() && !light_ && locals_.empty() && depth < 3 && Chance(6))
            return FunctionCall(depth);
        int kind = Below(depth < 3 ? 10 : 6);
        if (kind < 2) return Number();
        if (kind < 5) return Variable();
        if (kind == 5) return Chance(15) && !light_ ? Pick(strings_).name : Variable();
        if (kind < 8) return Element(AnyArray(), depth + 1);
        return "(" + Expression(depth + 1) + ")";
    }

    std::string Variable() {
        std::vector<std::string> names = words_;
        names.insert(names.end(), bytes_.begin(), bytes_.end());
        for (const Counter& counter : active_) names.push_back(counter.name);
        names.insert(names.end(), locals_.begin(), locals_.end());
        return Pick(names);
    }

    // Procedures and functions with parameters and locals, some recursive to a bounded depth,
    // one pair through FORWARD. Their bodies hold no loops, so a call costs little however
    // often it runs; they read their parameters and locals, and the globals.
    std::string Routines() {
        std::string text;
        if (Chance(60)) {
            text += Routine("FUNCTION F0(A: WORD; B: BYTE): WORD;\r\nVAR L: WORD;\r\n", {"A", "B", "L"}, [&] {
                return Concat({"L := ", Expression(1), ";\r\n  IF ", Condition(false), " THEN F0 := L + A ELSE F0 := ",
                               Expression(1), ";\r\n  ", Pick(words_), " := ", Expression(1)});
            });
            functions_.push_back({"F0", 2, false});
        }
        if (Chance(50)) {
            const std::string size = std::to_string(arrays_[0].columns);
            text += Routine("PROCEDURE Q0(A: WORD; VAR R: WORD; VAR T: ARRAYWORD[" + size + "]);\r\nVAR K: BYTE;\r\n",
                            {"A", "R", "K"}, [&] {
                                return Concat({"K := ", Expression(1), ";\r\n  R := R + K + A;\r\n  T[A % ", size,
                                               " + 1] := ", Expression(1)});
                            });
            procedures_.push_back("Q0");
        }
        if (Chance(50)) {
            text += Routine("FUNCTION R0(D, X: WORD): WORD;\r\nVAR L: WORD;\r\n", {"D", "X", "L"}, [&] {
                return Concat({"L := ", Expression(1), ";\r\n  IF D > 0 THEN R0 := R0(D - 1, ", Expression(1),
                               ") + L ELSE R0 := ", Expression(1)});
            });
            functions_.push_back({"R0", 2, true});
        }
        if (Chance(40)) {
            text += "FUNCTION O0(D: WORD): BYTE; FORWARD;\r\n";
            text += Routine("FUNCTION E0(D: WORD): BYTE;\r\n", {"D"},
                            [] { return std::string("IF D = 0 THEN E0 := 1 ELSE E0 := O0(D - 1)"); });
            text += Routine("FUNCTION O0;\r\n", {"D"},
                            [] { return std::string("IF D = 0 THEN O0 := 0 ELSE O0 := E0(D - 1)"); });
            functions_.push_back({"E0", 1, true});
        }
        if (Chance(40)) {
            const std::string length = std::to_string(Below(6));
            text += Routine("PROCEDURE SP0(T: STRING[" + length + "]; N: BYTE);\r\n", {"N"}, [&] {
                return Concat({"S1 := T + ", Literal(), ";\r\n  ", Pick(words_), " := N + (T)"});
            });
            procedures_.push_back("SP0");
        }
        return text;
    }

    template <typename MakeBody>
    std::string Routine(const std::string& header, std::vector<std::string> names, MakeBody body) {
        locals_ = std::move(names);
        std::string text = header + "BEGIN\r\n  " + body() + "\r\nEND;\r\n";
        locals_.clear();
        return text;
    }

    struct Function {
        std::string name;
        int arguments;
        bool depthFirst;  // its first argument is a recursion depth, kept small
    };

    // A call of a function: a recursive one's depth stays small, and an argument may call
    // the function again, once.
    std::string FunctionCall(int depth) {
        const Function& f = Pick(functions_);
        std::string text = f.name + "(";
        for (int i = 0; i < f.arguments; ++i) {
            if (i > 0) text += ", ";
            if (i == 0 && f.depthFirst) text += "(" + Expression(depth + 1) + ") % 4";
            else text += NumberArgumentAt(depth + 1);
        }
        return text + ")";
    }

    std::string NumberArgumentAt(int depth) {
        std::string text = Expression(depth);
        return text[0] == 'S' ? "(" + text + ")" : text;
    }

    // A call of a procedure with parameters, as a statement.
    std::string ProcedureCall() {
        const std::string& name = Pick(procedures_);
        if (name == "Q0")
            return Concat({"Q0(", NumberArgument(), ", ", Chance(50) ? Pick(words_) : Element(arrays_[0], 1), ", V)"});
        return Concat({"SP0(", StringExpression(1), ", ", NumberArgument(), ")"});
    }

    // An index of 1..size: a constant, or any expression brought into range.
    std::string Index(int size, int depth) {
        if (Chance(30))
            for (const Counter& counter : active_) {
                if (counter.hi - counter.lo >= size || Chance(50)) continue;
                const int offset = 1 - counter.lo + Below(size - (counter.hi - counter.lo));
                return counter.name + (offset == 0 ? "" : offset > 0 ? " + " + std::to_string(offset)
                                                                        : " - " + std::to_string(-offset));
            }
        if (Chance(40) || depth >= kMaxDepth || light_) return std::to_string(1 + Below(size));
        return "(" + Expression(depth + 1) + ") % " + std::to_string(size) + " + 1";
    }

    // In light code only arrays of one row: their elements are found without a multiplication.
    const Array& AnyArray() {
        if (!light_) return Pick(arrays_);
        return Chance(50) ? arrays_[0] : arrays_[2];
    }

    std::string Element(const Array& a, int depth) {
        std::string index = Index(a.columns, depth);
        if (a.rows) index = Index(a.rows, depth) + ", " + index;
        return a.name + "[" + index + "]";
    }

    // Relations and bare values (true when not zero) joined by AND, OR and NOT, grouped
    // in parentheses at times; `joins` bounds how many joined operands it holds.
    std::string Condition(bool mayBeBare, int joins = 2) {
        if (joins > 0 && Chance(30)) {
            const int word = Below(3);
            if (word == 2) return Concat({"NOT ", Chance(50) ? "(" + Condition(true, joins - 1) + ")"
                                                             : ConditionOperand(true)});
            std::string left = Condition(true, joins - 1);
            std::string right = Condition(true, joins - 1);
            std::string text = Concat({"(", left, word ? ") OR (" : ") AND (", right, ")"});
            return Chance(30) ? "(" + text + ")" : text;
        }
        return ConditionOperand(mayBeBare);
    }

    std::string ConditionOperand(bool mayBeBare) {
        if (mayBeBare && Chance(10)) return "(" + Expression(1) + ")";
        std::string text = Concat({RelationOperand(), Pick(kRelations), RelationOperand()});
        return Chance(15) ? "(" + text + ")" : text;
    }

    // A STRING beside a relational operator is compared as a string: in parentheses it is
    // the word it is elsewhere.
    std::string RelationOperand() {
        std::string text = Factor(1);
        return text[0] == 'S' ? "(" + text + ")" : text;
    }

    std::string Literal() {
        static const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,!?-+*/=<>\xC0\xC1\xC2\xDF\xE0\xFF";
        std::string text;
        for (int length = Below(7); length > 0; --length) text += characters[Below(characters.size())];
        return "'" + text + "'";
    }

    std::string StringFactor(int depth) {
        switch (Below(3)) {
            case 0: return Chance(15) ? "KS" : Literal();
            case 1: return Pick(strings_).name;
            default: return "SA[" + Index(stringArray_.rows, depth) + "]";
        }
    }

    std::string StringExpression(int depth) {
        std::string text = StringFactor(depth);
        for (int more = Below(3); more > 0; --more) text += " + " + StringFactor(depth);
        return text;
    }

    // An argument that starts with a string's name is a string: a number in parentheses is not.
    std::string NumberArgument() {
        std::string text = Expression(1);
        return text[0] == 'S' ? "(" + text + ")" : text;
    }

    std::string Write(int depth) {
        std::string arguments;
        for (int count = 1 + Below(3); count > 0; --count) {
            if (!arguments.empty()) arguments += ", ";
            arguments += Chance(50) ? NumberArgument() : StringFactor(depth);
        }
        return (Chance(50) ? "WRITELN(" : "WRITE(") + arguments + ")";
    }

    std::string CounterName(char kind) {
        std::string name = scope_ + kind + std::to_string(loopDepth_);
        counters_.insert(name);
        return name;
    }

    // A loop of at most `trips` passes around a body; the counter may be read inside it.
    template <typename MakeLoop>
    std::string Loop(int trips, const Counter& counter, MakeLoop make) {
        multiplier_ *= trips;
        ++loopDepth_;
        active_.push_back(counter);
        std::string text = make();
        active_.pop_back();
        --loopDepth_;
        multiplier_ /= trips;
        return text;
    }

    std::string For(int depth) {
        const int trips = 1 + Below(5);
        const std::string counter = CounterName('I');
        const int start = Below(3);
        // A constant limit may lie below the start: the body then never runs.
        std::string limit = Chance(50) ? std::to_string(std::max(0, start + Below(trips + 1) - 1))
                                       : "(" + Expression(1) + ") % " + std::to_string(trips) + " + " +
                                             std::to_string(start);
        // A light body calls nothing, so that the counter may stay in registers.
        const bool outerLight = light_;
        light_ = light_ || Chance(40);
        // DOWNTO: from the top of the range down to a limit within it, or above it.
        const bool down = Chance(35);
        if (down)
            limit = Chance(50) ? std::to_string(start + Below(trips + 1))
                               : "(" + Expression(1) + ") % " + std::to_string(trips) + " + " +
                                     std::to_string(start);
        const std::string from = std::to_string(down ? start + trips - 1 : start);
        std::string text = Loop(trips, {counter, start, start + trips - 1}, [&] {
            exits_.push_back(true);
            std::string loop = "FOR " + counter + " := " + from + (down ? " DOWNTO " : " TO ") + limit +
                               " DO\r\n" + Block(depth + 1, budget_);
            exits_.pop_back();
            return loop;
        });
        light_ = outerLight;
        return text;
    }

    // A WHILE loop whose counter runs up from 0 or down to 0, its test any relational
    // operator against a constant or a limit variable, alone or followed in a chain by a
    // relation of the difference it leaves (which may only end the loop sooner). The body may
    // begin by reading the counter and end by calling a procedure: under -O the test then
    // follows the call, behind the body.
    std::string While(int depth) {
        const int trips = 1 + Below(5);
        const bool down = Chance(50);
        const bool inclusive = Chance(40);  // "<=", ">=" against a bound one nearer
        const std::string counter = CounterName('C');
        const std::string start = std::to_string(down ? trips : 0);
        std::string bound = std::to_string(down ? (inclusive ? 1 : 0) : (inclusive ? trips - 1 : trips));
        std::string setup = counter + " := " + start + ";\r\n" + Indent(depth + 1);
        if (Chance(40)) {
            const std::string limit = counter + "L";
            counters_.insert(limit);
            setup += limit + " := " + bound + ";\r\n" + Indent(depth + 1);
            bound = limit;
        }
        std::string test = WhileTest(counter, bound, down, inclusive);
        if (Chance(20)) test = "(" + test + ")";
        if (Chance(25)) test += Pick(kRelations) + Pick(std::vector<std::string>{"0", "1", bound, "65535"});
        if (Chance(8)) test = counter + " = " + start;  // one pass
        const Counter range = down ? Counter{counter, 1, trips} : Counter{counter, 0, trips - 1};
        exits_.push_back(false);
        ExitsScope exits(exits_);
        return setup + Loop(trips, range, [&] {
            std::string body;
            if (Chance(50)) body += Indent(depth + 2) + CounterRead(range) + ";\r\n";
            body += Statements(depth + 1) + ";\r\n" + Indent(depth + 2) + counter + " := " + counter +
                    (down ? " - 1" : " + 1");
            if (callable_ > 0 && Chance(40) && (scope_.empty() ? multiplier_ <= kMaxCallMultiplier : loopDepth_ == 1))
                body += ";\r\n" + Indent(depth + 2) + "P" + std::to_string(Below(callable_));
            return "WHILE " + test + " DO BEGIN\r\n" + body + "\r\n" + Indent(depth + 1) + "END";
        });
    }

    // True while the counter has not reached the bound, in each spelling of that.
    std::string WhileTest(const std::string& c, const std::string& bound, bool down, bool inclusive) {
        if (inclusive)
            return Pick(down ? std::vector<std::string>{c + " >= " + bound, bound + " <= " + c}
                             : std::vector<std::string>{c + " <= " + bound, bound + " >= " + c});
        return Pick(down ? std::vector<std::string>{c + " > " + bound, bound + " < " + c, c + " <> " + bound,
                                                    bound + " <> " + c}
                         : std::vector<std::string>{c + " < " + bound, bound + " > " + c, c + " <> " + bound,
                                                    bound + " <> " + c});
    }

    // A statement that reads the loop's counter, within `range` where it stands.
    std::string CounterRead(const Counter& range) {
        const Array& a = Chance(50) ? arrays_[0] : arrays_[2];
        const int offset = 1 - range.lo;
        if (Chance(40) && range.hi + offset <= a.columns)
            return Concat({a.name, "[", range.name, offset ? " + " + std::to_string(offset) : "", "] := ",
                           range.name});
        return Concat({Pick(words_), " := ", Chance(50) ? Pick(words_) + " + " : "", range.name});
    }

    std::string Repeat(int depth) {
        const int trips = 1 + Below(5);
        const std::string counter = CounterName('C');
        exits_.push_back(false);
        ExitsScope exits(exits_);
        return counter + " := 0;\r\n" + Indent(depth + 1) + Loop(trips, {counter, 0, trips - 1}, [&] {
            std::string text = "REPEAT\r\n";
            for (int count = Below(3); count > 0; --count)
                text += Indent(depth + 2) + Statement(depth + 1) + ";\r\n";
            return text + Indent(depth + 2) + counter + " := " + counter + " + 1;\r\n" + Indent(depth + 1) +
                   "UNTIL " + counter + (Chance(50) ? " >= " : " = ") + std::to_string(trips);
        });
    }

    std::string If(int depth) {
        std::string text = Concat({"IF ", Condition(true), " THEN\r\n", Block(depth + 1, budget_)});
        if (Chance(50)) text += "\r\n" + Indent(depth + 1) + "ELSE\r\n" + Block(depth + 1, budget_);
        return text;
    }

    // S0's number read, its neighbour W0 stored, the number read again: a STRING[0] has
    // changed with W0.
    std::string StringAsNumbers() {
        return Concat({"BEGIN W0 := ", Variable(), " + S0; ", Pick(words_), " := S0 END"});
    }

    // BREAK, or in a FOR loop CONTINUE too: a WHILE's or REPEAT's counter steps in its body.
    std::string LoopExit() {
        const bool mayContinue = exits_.back();
        return Concat({"IF ", Condition(true, 1), " THEN ", mayContinue && Chance(50) ? "CONTINUE" : "BREAK"});
    }

    // CASE over a value brought near its labels: numbers and ranges that hold no value twice
    // (and at times a range that holds nothing), an ELSE at times. Each arm is a block, so an
    // IF in it keeps its own ELSE.
    std::string Case(int depth) {
        std::string text = Concat({"CASE (", Expression(1), ") % 12 OF\r\n"});
        int next = Below(3);
        for (int arms = 1 + Below(3); arms > 0 && next < 12; --arms) {
            std::string labels;
            for (int count = 1 + Below(2); count > 0 && next < 12; --count) {
                if (!labels.empty()) labels += ", ";
                const int last = next + (Chance(40) ? Below(3) : 0);
                labels += std::to_string(next) + (last > next ? ".." + std::to_string(last) : "");
                if (Chance(10)) labels += ", 9..8";
                next = last + 1 + Below(2);
            }
            text += Concat({Indent(depth + 1), labels, ":\r\n", Block(depth + 2, budget_), ";\r\n"});
        }
        if (Chance(50)) text += Concat({Indent(depth + 1), "ELSE\r\n", Statements(depth + 1), ";\r\n"});
        return text + Indent(depth + 1) + "END";
    }

    bool LoopFits(int trips) const { return multiplier_ * trips <= budget_; }

    std::string Statement(int depth) {
        const bool nests = depth < kMaxDepth;
        if (!exits_.empty() && Chance(6)) return LoopExit();
        if (nests && !light_ && Chance(4)) return Case(depth);
        for (;;) {
            const int kind = Below(100);
            if (kind < 2 && !light_) return StringAsNumbers();
            if (kind < 22) return Concat({Pick(words_), " := ", Expression(0)});
            if (kind < 30) return Concat({Pick(bytes_), " := ", Expression(0)});
            if (kind < 44) {
                return Concat({Element(AnyArray(), 0), " := ", Expression(0)});
            }
            if (light_ && kind >= 44 && kind < 52) continue;
            if (light_ && kind >= 72 && kind < 82) continue;
            if (light_ && kind >= 82) return Concat({Pick(words_), " := ", Pick(words_), Chance(50) ? " + 1" : " - 1"});
            if (kind < 48) return Concat({Pick(strings_).name, " := ", StringExpression(0)});
            if (kind < 52) return Concat({"SA[", Index(stringArray_.rows, 0), "] := ", StringExpression(0)});
            if (kind < 64 && nests) return If(depth);
            if (kind < 72 && nests && LoopFits(5)) return For(depth);
            if (kind < 77 && nests && LoopFits(5)) return While(depth);
            if (kind < 82 && nests && LoopFits(5)) return Repeat(depth);
            if (kind < 90 && multiplier_ <= kMaxWriteMultiplier && (scope_.empty() || loopDepth_ == 0))
                return Write(0);
            if (kind < 95 && callable_ > 0 && (scope_.empty() ? multiplier_ <= kMaxCallMultiplier : loopDepth_ == 0))
                return "P" + std::to_string(Below(callable_));
            if (kind < 95 && !procedures_.empty() && scope_.empty() && multiplier_ <= kMaxCallMultiplier)
                return ProcedureCall();
            if (kind == 95) return Concat({"GOTOXY((", Expression(1), ") % 64, (", Expression(1), ") % 24)"});
            if (kind == 96) return "COLOR(" + Expression(1) + ")";
            if (kind == 97) return "BORDER(" + Expression(1) + ")";
            if (kind == 98 && depth == 0 && scope_.empty()) return "CLRSCR";
        }
    }

    std::string Statements(int depth) {
        std::string text;
        for (int count = 1 + Below(depth == 0 ? 8 : 3); count > 0; --count) {
            if (!text.empty()) text += ";\r\n";
            text += Indent(depth + 1) + Statement(depth);
        }
        return text;
    }

    // BEGIN ... END; a statement that closes with an IF without ELSE gets its ";" before END.
    std::string Block(int depth, int budget) {
        const int outerBudget = budget_;
        budget_ = budget;
        std::string text = Indent(depth) + "BEGIN\r\n" + Statements(depth) + ";\r\n" + Indent(depth) + "END";
        budget_ = outerBudget;
        return text;
    }

    // The parts in order: a braced list, unlike the operands of +, is evaluated left to right,
    // so the program of a seed does not depend on the C++ compiler.
    static std::string Concat(std::initializer_list<std::string> parts) {
        std::string text;
        for (const std::string& part : parts) text += part;
        return text;
    }

    static std::string Indent(int depth) { return std::string(2 * depth, ' '); }

    // Pops the loop's entry of exits_ when the loop's text is made.
    class ExitsScope {
    public:
        explicit ExitsScope(std::vector<bool>& exits) : exits_(exits) {}
        ~ExitsScope() { exits_.pop_back(); }

    private:
        std::vector<bool>& exits_;
    };

    std::mt19937 random_;
    std::vector<std::string> words_, bytes_;
    std::vector<Array> arrays_;
    std::vector<StringVariable> strings_;
    Array stringArray_;
    std::set<std::string> counters_;
    std::vector<Counter> active_;  // counters of the loops around the statement
    bool light_ = false;           // no multiplication, division, call, string or printing
    std::vector<std::string> locals_;  // the parameters and locals of the routine being written
    std::vector<Function> functions_;  // declared so far
    std::vector<std::string> procedures_;  // with parameters, declared so far
    std::string scope_;                // "" in the main block, the procedure's name in one
    int callable_ = 0;                 // procedures P0 .. P(callable_ - 1) are declared
    int loopDepth_ = 0;
    int multiplier_ = 1;
    int budget_ = kMainLoopBudget;
    int constant_ = 0;             // K0
    std::vector<bool> exits_;      // of the loops around the statement: whether CONTINUE may stand
};

}  // namespace

std::string GenerateProgram(uint32_t seed) { return Generator(seed).Program(); }

}  // namespace differential
