/*
 * Reads a script line by line and turns each command into a call on the playtest or the solver.
 * `RunScript` drops blank lines and those that start with `#`, and hands the rest to one
 * `Interpreter`. That looks the verb up in a table, stores the table entry and the rest of the
 * line, and calls the entry's handler, which parses the rest itself. The first command that fails
 * ends the script.
 */
#include "playtest/harness/Script.h"

#include <algorithm>
#include <istream>
#include <sstream>

#include <fmt/core.h>

#include "playtest/harness/Solver.h"

namespace {

// At 60 frames per second a day is 5,184,000 frames, which fits the `int` that `FramesIn` returns.
constexpr float LONGEST_SECONDS = 24 * 3600;

// Blanks inside the text stay. The carriage return is among the blanks, so a script with Windows
// line ends reads the same.
std::string Trimmed(const std::string& text) {
    constexpr char BLANKS[] = " \t\r";
    const size_t first = text.find_first_not_of(BLANKS);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

/// None unless the text holds nothing but numbers.
std::optional<std::vector<float>> ParseNumbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<float> numbers;
    for (std::string word; words >> word;) {
        char* end = nullptr;
        numbers.push_back(std::strtof(word.c_str(), &end));
        // The whole word has to be a number: "3px" stops at the "p" and gives none. "inf", "nan"
        // and "1e99", which overflows, parse but are not finite. Empty text gives an empty list
        // rather than none, so callers check the count too.
        if (*end || !std::isfinite(numbers.back())) return std::nullopt;
    }
    return numbers;
}

float CheckedSeconds(float seconds) {
    // Both limits are allowed. A NaN would pass these comparisons, but `ParseNumbers` has refused
    // it before.
    if (seconds < 0 || seconds > LONGEST_SECONDS) throw PlaytestFailure("expected a time between 0 s and a day");
    return seconds;
}

// Keeps the current command in fields rather than parameters, so that all handlers have one
// signature and fit one table.
class Interpreter {
public:
    Interpreter(Playtest& playtest, Solver& solver, std::ostream& out)
        : _playtest(playtest), _solver(solver), _out(out) {}

    void Run(const std::string& line) {
        // Without a blank the whole line is the verb: "up" leaves nothing for `_rest`, while "wait
        // 2" leaves "2".
        const std::string verb = line.substr(0, line.find_first_of(" \t"));
        _rest = Trimmed(line.substr(verb.size()));
        const auto known = std::ranges::find(VERBS, verb, &Verb::name);
        if (known == std::end(VERBS)) throw PlaytestFailure("there is no such command");
        // Settles only whether there are arguments at all, so "up 3" and a bare "wait" fail here.
        // Their number and form are up to the handler.
        if (_rest.empty() != known->arguments.empty()) FailUsage(*known);
        // Has to be set before the handler runs, since `Numbers` names this verb when the
        // arguments do not fit.
        _verb = known;
        (this->*known->run)();
    }

private:
    struct Verb {
        std::string_view name;
        std::string_view arguments;
        void (Interpreter::*run)();
    };

    [[noreturn]] static void FailUsage(const Verb& verb) {
        // Trimming drops the blank that would follow a verb without arguments.
        throw PlaytestFailure(Trimmed(fmt::format("expected: {} {}", verb.name, verb.arguments)));
    }

    std::vector<float> Numbers(size_t count) const {
        const auto numbers = ParseNumbers(_rest);
        if (!numbers || numbers->size() != count) FailUsage(*_verb);
        return *numbers;
    }

    Vec2 Point() const {
        const std::vector<float> numbers = Numbers(2);
        return {numbers[0], numbers[1]};
    }

    void Wait() { _playtest.Wait(CheckedSeconds(Numbers(1)[0])); }
    void Down() { _playtest.finger.Down(Point()); }
    void Up() { _playtest.finger.Up(); }
    void Back() { _playtest.PressBack(); }
    void Background() { _playtest.VisitBackground(CheckedSeconds(Numbers(1)[0])); }
    void Solve() { _solver.Solve(); }
    void Shot() { _playtest.Shot(_rest); }
    void Tree() { PrintTree(World::Roots(), 0); }

    void Tap() {
        // "120 80" is a point, "Play 2" a name. "7" is a name too, since it is only one number. An
        // object named with two numbers cannot be reached by name.
        if (const auto numbers = ParseNumbers(_rest); numbers && numbers->size() == 2) return _playtest.Tap(Point());
        const Ref<SceneObject> target = World::Find(_rest);
        if (!target) throw PlaytestFailure("no active object has that name");
        _playtest.Tap(target);
    }

    void Move() {
        const std::vector<float> numbers = Numbers(3);
        _playtest.finger.MoveTo({numbers[0], numbers[1]}, CheckedSeconds(numbers[2]));
    }

    void AwaitText() {
        if (_playtest.WaitForTrace(_rest)) return;
        throw PlaytestFailure(fmt::format("no such trace line came within {} s", Playtest::WAIT_LIMIT));
    }

    void PrintTree(const Transform::ObjectList& objects, int depth) {
        for (const auto& object : objects) {
            // Skips everything below the object as well, since the recursion comes after.
            if (!object->IsActive()) continue;
            const Vec2 at = object->Position();
            // An empty string padded to twice the depth makes the indent, 4 blanks at depth 2. The
            // positions are in the world, while `tap X Y` takes screen units.
            _out << fmt::format("{:{}}{} {:.0f} {:.0f}\n", "", depth * 2, object->Name(), at.x, at.y);
            PrintTree(object->OwnedChildren(), depth + 1);
        }
    }

    // A new command needs a handler and an entry here. Empty arguments mean that the verb takes
    // none, which `Run` enforces; other text serves only for the usage message.
    static constexpr Verb VERBS[] = {
        {"wait", "SECONDS", &Interpreter::Wait},
        {"tap", "X Y | OBJECT", &Interpreter::Tap},
        {"down", "X Y", &Interpreter::Down},
        {"move", "X Y SECONDS", &Interpreter::Move},
        {"up", "", &Interpreter::Up},
        {"back", "", &Interpreter::Back},
        {"background", "SECONDS", &Interpreter::Background},
        {"until", "TEXT", &Interpreter::AwaitText},
        {"solve", "", &Interpreter::Solve},
        {"shot", "FILE.png", &Interpreter::Shot},
        {"tree", "", &Interpreter::Tree},
    };

    Playtest& _playtest;
    Solver& _solver;
    std::ostream& _out;
    // Points into the static table, so it stays valid between lines.
    const Verb* _verb = nullptr;
    /// What follows the verb on the current line.
    std::string _rest;
};

}  // namespace

void RunScript(std::istream& script, Playtest& playtest, Solver& solver, std::ostream& out) {
    Interpreter interpreter(playtest, solver, out);
    std::string line;
    // Skipped lines count too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        line = Trimmed(line);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            interpreter.Run(line);
        } catch (const std::exception& reason) {
            // Any standard exception becomes a `PlaytestFailure` here, including those that come
            // from the engine while the command runs.
            throw PlaytestFailure(fmt::format("line {} ({}): {}", number, line, reason.what()));
        }
        // Whoever sends commands one at a time sees the output of each before the next is read.
        out.flush();
    }
}
