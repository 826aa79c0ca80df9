#include "compiler/parser/error_notes.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "compiler/parser/standard_names.h"
#include "compiler/scanner/token_table.h"

namespace velmar {

namespace {

bool IsWord(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'Z'; }

// The fewest one-character insertions, deletions, changes and swaps of neighbours that turn
// a into b.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// The words a slip of the keyboard may have meant: the standard names, the names the
// program has declared, the reserved words.
std::vector<std::string_view> KnownWords(const CompilerState& state) {
    std::vector<std::string_view> words;
    for (const StandardName& row : StandardNames()) words.push_back(row.Name);
    for (const SymbolRec& symbol : state.Symbols)
        if (symbol.Name.size() > 1 && symbol.Name[0] == '_')
            words.push_back(std::string_view(symbol.Name).substr(1));
    for (int code = tkProgram; code < kTokenCount; ++code)
        if (IsWord(TokenTable[code])) words.push_back(TokenTable[code]);
    return words;
}

// The known word closest to `name`, when it is close enough to be a slip: one edit in a
// name of three or four characters, two in a longer one; any one- or two-letter name is a
// slip away from too many. Empty when there is none.
std::string_view Closest(const CompilerState& state, std::string_view name) {
    const size_t allowed = name.size() <= 2 ? 0 : name.size() <= 4 ? 1 : 2;
    if (allowed == 0) return {};
    std::string_view best;
    size_t bestDistance = allowed + 1;
    for (std::string_view word : KnownWords(state)) {
        if (word.size() > name.size() + allowed || name.size() > word.size() + allowed) continue;
        size_t distance = EditDistance(name, word);
        if (distance < bestDistance) {
            best = word;
            bestDistance = distance;
        }
    }
    return best;
}

std::string Arguments(int count) {
    if (count == 0) return "no arguments";
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

std::string ArgumentCount(const StandardName& row) {
    if (row.MinArguments == row.MaxArguments) return Arguments(row.MinArguments);
    return std::to_string(row.MinArguments) + (row.MaxArguments - row.MinArguments == 1 ? " or " : " to ") +
           Arguments(row.MaxArguments);
}

// Where the undeclared name stands: the current token, or the name taken last.
ErrorNote UndeclaredAt(const CompilerState& state, const CompileError& error) {
    if (state.UndeclaredIsCurrent) return {error.Line(), error.Column(), ""};
    return {state.TakenNameLine, state.TakenNameColumn, ""};
}

void NoteUndeclared(const CompilerState& state, CompileError& error) {
    const std::string name = state.UndeclaredName.substr(1);
    ErrorNote note = UndeclaredAt(state, error);
    if (FindStandardName(name, StandardKind::Function)) {
        note.Text = name + " is a standard function: it gives a value in an expression and is no statement";
    } else if (FindStandardName(name, StandardKind::Procedure)) {
        note.Text = name + " is a standard procedure: it stands as a statement and gives no value";
    } else if (FindStandardName(name, StandardKind::StringFunction)) {
        note.Text = name + " is a standard string function: it stands where a string does";
    } else {
        note.Text = name + " is not declared; a name is declared above its first use";
        error.AddNote(note);
        std::string_view meant = Closest(state, name);
        if (meant.empty()) return;
        note.Text = "did you mean " + std::string(meant) + "?";
    }
    error.AddNote(note);
}

}  // namespace

void AddErrorNotes(const CompilerState& state, CompileError& error) {
    if (!state.UndeclaredName.empty()) {
        NoteUndeclared(state, error);
    } else if (error.Message() == "Name Expected" && state.Token < kTokenCount && IsWord(TokenTable[state.Token])) {
        error.AddNote({error.Line(), error.Column(),
                       std::string(TokenTable[state.Token]) + " is a reserved word, which no name may be"});
    } else if (error.Message() == "Wrong number of parameters" && state.StandardCall.Name) {
        const StandardName& call = *state.StandardCall.Name;
        error.AddNote({state.StandardCall.Line, state.StandardCall.Column,
                       std::string(call.Name) + " takes " + ArgumentCount(call)});
    }
}

}  // namespace velmar
