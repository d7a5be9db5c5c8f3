/*
 * Reads a script line by line, splits each line into words, finds the command whose form fits them
 * and calls the driver. One table, `kCommands`, serves both matching and help, and its forms are
 * split by the same `Words` as the script, so a new command needs just a new row. Commands take
 * arguments by position, with the command's own first word at 0, and the conversions in `Call`
 * reject bad ones. Failures travel as `DriveError`, to which `RunScript` adds the line.
 */
#include "driver/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "driver/driver.h"
#include "driver/reports.h"
#include "engine/core/float_text.h"

namespace rubble {
namespace {

constexpr float kLongestWait = 24 * 60 * 60;

/// One line of a script, as its command sees it.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::vector<std::string> words;

    // Does not check the index. A command runs only after its form has matched word for word, so
    // each place named in its form exists.
    const std::string& operator[](int index) const { return words[index]; }

    float Number(int index) const {
        if (const std::optional<float> number = ParseFloat(words[index])) return *number;
        throw DriveError(fmt::format("\"{}\" is not a number", words[index]));
    }
    // Takes two words, the one at `index` and the next.
    Vec2 Offset(int index) const { return {Number(index), Number(index + 1)}; }
    float Seconds(int index) const {
        const float seconds = Number(index);
        // Both ends are allowed: 0 and 86400 pass, -1 and 86401 do not.
        if (seconds < 0 || seconds > kLongestWait) throw DriveError(fmt::format("cannot wait {} seconds", seconds));
        return seconds;
    }
    Key KeyAt(int index) const {
        if (const std::optional<Key> key = KeyNamed(words[index])) return *key;
        throw DriveError(fmt::format("there is no key \"{}\"", words[index]));
    }
};

struct Command {
    /// Its words; those in capitals are arguments.
    std::string_view form;
    std::string_view effect;
    // A plain function pointer, so an entry's lambda cannot capture; whatever it needs must come
    // through the `Call`.
    void (*run)(const Call&);
};

constexpr Command kCommands[] = {
    {"load SCENE", "open a scene", [](const Call& call) { call.driver.Load(call[1]); }},
    {"wait SECONDS", "let frames pass", [](const Call& call) { call.driver.Wait(call.Seconds(1)); }},
    {"tap NAME", "tap a control, or the point X,Y", [](const Call& call) { call.driver.Tap(call[1]); }},
    {"press NAME", "put a finger on it", [](const Call& call) { call.driver.Press(call[1]); }},
    {"release NAME", "lift that finger", [](const Call& call) { call.driver.Release(call[1]); }},
    {"drag NAME DX DY SECONDS", "drag it by pixels, y up; if it is pressed, it stays so",
     [](const Call& call) { call.driver.Drag(call[1], call.Offset(2), call.Seconds(4)); }},
    {"key down KEY", "hold a key: W, 1, Space, Enter, Escape, Shift, Left, MouseLeft...",
     [](const Call& call) { call.driver.KeyDown(call.KeyAt(2)); }},
    {"key up KEY", "let it go", [](const Call& call) { call.driver.KeyUp(call.KeyAt(2)); }},
    {"type TEXT", "type text", [](const Call& call) { call.driver.Type(call[1]); }},
    {"mouse DX DY", "move the mouse", [](const Call& call) { call.driver.MoveMouse(call.Offset(1)); }},
    {"point NAME SECONDS", "glide the mouse to a control",
     [](const Call& call) { call.driver.PointAt(call[1], call.Seconds(2)); }},
    {"monkey SECONDS", "tap, drag and type at random",
     [](const Call& call) { call.driver.PlayMonkey(call.Seconds(1)); }},
    {"controls", "print the controls that a finger can reach",
     [](const Call& call) {
         // `endl` flushes, so a program that reads through a pipe gets each line at once.
         for (const std::string& path : call.driver.Controls()) call.output << path << std::endl;
     }},
    {"dump FILE", "write every object as JSON",
     [](const Call& call) { Require(WriteReport(call[1], call.driver.Dump() + '\n')); }},
    {"shot FILE", "write a PNG of the screen", [](const Call& call) { call.driver.Shot(call[1]); }},
    {"film on", "film the frames that follow", [](const Call& call) { call.driver.Film(true); }},
    {"film off", "leave the frames that follow out", [](const Call& call) { call.driver.Film(false); }},
    {"film save FILE", "end the film and write it", [](const Call& call) { call.driver.SaveFilm(call[2]); }},
    {"stats", "print frame times and counts since the last stats",
     [](const Call& call) { call.output << call.driver.Stats() << std::endl; }},
};

// Splits at blanks, with quotes holding a word together: `drag "Big Crate" 10 0 1 # push` gives
// drag, Big Crate, 10, 0 and 1. A blank line or a pure comment gives no words.
std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Skipping blanks first lets trailing ones end the loop instead of adding an empty word. A '#'
    // opens a comment only where a word would start, so `a#b` stays whole.
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        // At least one character is left here, so extraction can fail only for want of a closing
        // quote. Inside quotes a backslash keeps the next character as it is.
        if (!(stream >> std::quoted(words.emplace_back()))) throw DriveError("a quote is not closed");
    }
    return words;
}

// A capital first letter marks an argument, which fits any word. The fixed words of a form must
// therefore start in lower case.
bool Fits(const std::string& formWord, const std::string& word) {
    const bool isArgument = formWord.front() >= 'A' && formWord.front() <= 'Z';
    return isArgument || formWord == word;
}

// Needs at least one word. A form must match in its number of words too, so `film` alone fits
// nothing and fails with: expected "film on" or "film off" or "film save FILE".
void Run(const Call& call) {
    std::string forms;
    for (const Command& command : kCommands) {
        const std::vector<std::string> form = Words(command.form);
        if (std::ranges::equal(form, call.words, Fits)) return command.run(call);
        if (form[0] == call[0]) forms += fmt::format("{} \"{}\"", forms.empty() ? "expected" : " or", command.form);
    }
    throw DriveError(forms.empty() ? "there is no such command" : forms);
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Splitting happens inside the `try`, so that an unclosed quote is reported with its
            // line as well.
            const Call call{driver, output, Words(line)};
            if (!call.words.empty()) Run(call);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
    // `getline` stops in the same way at the end and on a read error; this tells the two apart.
    if (script.bad()) throw DriveError("the script cannot be read");
}

std::string ScriptHelp() {
    std::string help = "Commands, one a line; names with blanks go in double quotes:";
    // Pads the form to 28 columns so that the effects line up; a longer form is not cut but pushes
    // its effect to the right.
    for (const Command& command : kCommands) help += fmt::format("\n  {:<28}{}", command.form, command.effect);
    return help;
}

}  // namespace rubble
