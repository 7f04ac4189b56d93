/*
 * Turns a script into input for the running game, in two stages. Reading splits each line into
 * words and makes a task of it that is not yet started, so a mistake anywhere is thrown before the
 * first step plays. Playing then awaits the tasks in script order and, after each, waits until the
 * injected input has been taken. The steps share one finger, whose last position carries over from
 * press to move to release, a timeout, and the log heard so far. A step that throws while playing
 * ends the replay and quits the application.
 */
#include "engine/ui/replay.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "base/log.h"
#include "base/text.h"
#include "engine/graphics/image.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/loop/application.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/control.h"
#include "engine/ui/widgets/text.h"

namespace Engine::Ui {
namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 10;

/// A point of the screen, or the object at a path.
using Place = std::variant<Vector2, std::string>;

/// The words of a line, taken one by one. Each taker throws `Base::FormatError`.
class Words {
public:
    // A `#` starts a comment only where a word would begin, so `a#b` stays one word. Quotation
    // marks keep spaces together: `tap "Main Menu/Play" # go` gives `tap` and `Main Menu/Play`. A
    // blank line gives no words.
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        for (std::string word; (stream >> std::ws).good() && stream.peek() != '#';) {
            if (!(stream >> std::quoted(word))) {
                throw Base::FormatError("a quotation mark is not closed");
            }
            m_words.push_back(word);
        }
    }

    [[nodiscard]] bool IsEmpty() const { return m_next == m_words.size(); }

    std::string TakeText() {
        if (IsEmpty()) {
            throw Base::FormatError("an argument is missing");
        }
        return m_words[m_next++];
    }

    int TakeInteger() { return Base::Parse<int>(TakeText()); }

    float TakeNumber() {
        const auto number = Base::Parse<float>(TakeText());
        // A wait until infinity would never end, and a NaN compares false with every deadline.
        if (!std::isfinite(number)) {
            throw Base::FormatError("a number is not finite");
        }
        return number;
    }

    Key TakeKey() {
        const std::string name = TakeText();
        if (const std::optional<Key> key = KeyNamed(name)) {
            return *key;
        }
        throw Base::FormatError(fmt::format("there is no key '{}'", name));
    }

    Place TakePlace() {
        // A point needs two words, the first of them a number. `tap 3` therefore means an object
        // called 3, while `drag 10 20 Menu` goes from the point (10, 20) to the object Menu. The
        // braces below take X before Y.
        if (m_next + 1 < m_words.size() && Base::TryParse<float>(m_words[m_next])) {
            return Vector2{TakeNumber(), TakeNumber()};
        }
        return TakeText();
    }

private:
    std::vector<std::string> m_words;
    std::size_t m_next = 0;
};

/// Null unless there is such an active object, with a rectangle.
Handle<RectTransform> RectAt(const std::string& path) {
    const Handle<SceneObject> object = SceneObject::Find(path);
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

/// What keeps a tap on the middle of that object from reaching it; empty if nothing does.
std::string ObstacleTo(const std::string& path) {
    const Handle<RectTransform> rect = RectAt(path);
    if (!rect) {
        return "no active object with a rectangle is there";
    }
    const Vector2 centre = ScreenCentre(*rect);
    const std::vector<Handle<SceneObject>> hits = ObjectsAt(centre);
    if (hits.empty() || !Rect{0.0f, 0.0f, Screen::Size().x, Screen::Size().y}.Contains(centre)) {
        return "it is off the screen or does not catch pointers";
    }
    const Transform& front = *hits.front()->GetTransform();
    // A hit inside the target, such as the label of a button, is no obstacle, and neither is one
    // that the target itself lies in. Only an object on another branch of the hierarchy covers it.
    if (!front.IsInside(*rect->GetTransform()) && !rect->GetTransform()->IsInside(front)) {
        return fmt::format("'{}' covers '{}'", front.Path(), rect->GetTransform()->Path());
    }
    const Handle<Control> control = rect->Owner()->GetComponent<Control>(SceneObject::Search::AllParents);
    return control && !control->IsUsable() ? "it is not interactable" : "";
}

/// Why no text in or below that object contains `wanted`; empty if one does.
std::string TextMismatch(const std::string& path, const std::string& wanted) {
    const Handle<SceneObject> object = SceneObject::Find(path);
    if (!object) {
        return "no active object is there";
    }
    std::vector<std::string> texts;
    // The texts are gathered during the search, so that a failure can quote all that was there
    // instead.
    for (const Handle<Text> text : object->GetComponents<Text>(SceneObject::Search::ActiveChildren)) {
        if (Base::Contains(texts.emplace_back(text->GetText()), wanted)) {
            return {};
        }
    }
    return fmt::format("it reads \"{}\"", Base::Join(texts, "\", \""));
}

class Player final : public EngineObject {
public:
    void Read(std::string_view script, const std::string& source) {
        for (int number = 1; const std::string& line : Base::SplitLines(script)) {
            // Blank lines and comments are counted too, so the number is that of the line in the
            // script.
            const std::string where = fmt::format("{}:{}: {}", source, number++, Base::Trim(line));
            try {
                if (Words words(line); !words.IsEmpty()) {
                    m_steps.emplace_back(where, ReadStep(words.TakeText(), words));
                    if (!words.IsEmpty()) {
                        throw Base::FormatError(fmt::format("'{}' is one argument too many", words.TakeText()));
                    }
                }
            } catch (const Base::FormatError& failure) {
                throw Base::FormatError(fmt::format("{}: {}", where, failure.what()));
            }
        }
    }

    Task Play() {
        Base::MainThreadLog() += {this, &Player::Hear};
        co_await NextFrame{};
        for (auto& [where, step] : m_steps) {
            try {
                co_await std::move(step);
                // Without this wait the next step could look at the scene before the game has
                // acted on the input of this one. It costs no frame if nothing is pending.
                co_await Settle();
            } catch (const std::exception& failure) {
                Base::LogError("{}: {}", where, failure.what());
                Application::Quit(EXIT_FAILURE);
            }
            // Ends the replay after a failure as well as after a `quit` step, so the steps that
            // follow are never started.
            if (Application::ExitCode()) {
                break;
            }
        }
        Destroy(this);
    }

private:
    /// A task does nothing until it is awaited, so a step is simply one that has not been started.
    Task ReadStep(const std::string& verb, Words& words) {
        // A reader takes no word unless the verb is one of its own, so the next reader finds the
        // arguments untouched.
        for (const auto read : {&Player::ReadWait, &Player::ReadTouch, &Player::ReadKeys, &Player::ReadOther}) {
            if (std::optional<Task> step = (this->*read)(verb, words)) {
                return std::move(*step);
            }
        }
        throw Base::FormatError(fmt::format("there is no step '{}'", verb));
    }

    std::optional<Task> ReadWait(const std::string& verb, Words& words) {
        if (verb == "frames") {
            return WaitFrames(words.TakeInteger());
        }
        if (verb == "wait") {
            return WaitSeconds(words.TakeNumber());
        }
        if (verb == "await") {
            return Await([path = words.TakeText()] { return SceneObject::Find(path) ? "" : "it is not there"; });
        }
        if (verb == "await-gone") {
            return Await([path = words.TakeText()] { return SceneObject::Find(path) ? "it is still there" : ""; });
        }
        if (verb == "await-text") {
            // Taken in a statement of its own, so that the path is read before the wanted text.
            // All arguments are taken while reading, which is why a missing one is reported before
            // anything plays.
            const std::string path = words.TakeText();
            return Await([path, wanted = words.TakeText()] { return TextMismatch(path, wanted); });
        }
        if (verb == "await-log") {
            return Await([this, wanted = words.TakeText()] { return TakeLogUpTo(wanted) ? "" : "it was not logged"; });
        }
        return std::nullopt;
    }

    std::optional<Task> ReadTouch(const std::string& verb, Words& words) {
        if (verb == "tap") {
            return Tap(words.TakePlace());
        }
        if (verb == "drag") {
            // Taken first by itself, since the order in which the arguments of a call are
            // evaluated is not fixed.
            const Place from = words.TakePlace();
            return Drag(from, words.TakePlace());
        }
        if (verb == "press") {
            return Press(words.TakePlace());
        }
        if (verb == "move") {
            return Do([this, place = words.TakePlace()] { Report(TouchPhase::Moved, PointOf(place)); });
        }
        // The finger's position is looked up when the step plays, not when the script is read.
        if (verb == "release") {
            return Do([this] { Report(TouchPhase::Ended, m_finger); });
        }
        return std::nullopt;
    }

    std::optional<Task> ReadKeys(const std::string& verb, Words& words) {
        if (verb == "key") {
            return Do([key = words.TakeKey()] {
                Input::InjectKey(key, true);
                Input::InjectKey(key, false);
            });
        }
        if (verb == "key-down" || verb == "key-up") {
            return Do([key = words.TakeKey(), down = verb == "key-down"] { Input::InjectKey(key, down); });
        }
        if (verb == "type") {
            return Do([text = words.TakeText()] { Input::InjectText(text); });
        }
        return std::nullopt;
    }

    std::optional<Task> ReadOther(const std::string& verb, Words& words) {
        if (verb == "timeout") {
            return Do([this, seconds = words.TakeNumber()] { m_timeout = seconds; });
        }
        if (verb == "resize") {
            const glm::ivec2 size{words.TakeInteger(), words.TakeInteger()};
            try {
                CheckImageSize(size.x, size.y);
            } catch (const std::invalid_argument& refused) {
                // Rethrown as the one kind of error to which `Read` adds the place in the script.
                throw Base::FormatError(refused.what());
            }
            return Do([size] { Screen::SetResolution(size.x, size.y); });
        }
        if (verb == "screenshot") {
            return Screenshot(words.TakeText());
        }
        if (verb == "quit") {
            return Do([code = words.IsEmpty() ? 0 : words.TakeInteger()] { Application::Quit(code); });
        }
        return std::nullopt;
    }

    // Takes the action by value, so that the coroutine keeps it and its captures until the step is
    // played.
    static Task Do(std::function<void()> action) {
        action();
        co_return;
    }

    /// Until the game has seen all that was injected.
    static Task Settle() {
        while (Input::HasPending()) {
            co_await NextFrame{};
        }
    }

    static Task WaitFrames(int count) {
        for (int i = 0; i < count; ++i) {
            co_await NextFrame{};
        }
    }

    static Task WaitSeconds(float seconds) {
        // The end is worked out when the step starts. Zero or less passes at once, without a
        // frame.
        for (const double end = Time::Unscaled() + seconds; Time::Unscaled() < end;) {
            co_await NextFrame{};
        }
    }

    static Task Screenshot(std::string path) {
        co_await EndOfFrame{};
        Screen::SavePng(path);
    }

    /// Until `obstacle` gives the empty text, or the timeout has passed on both the host's clock and the game's. Frames
    /// of a fixed length make the game's clock slower than the host's on a busy machine, and faster on an idle one.
    Task Await(std::function<std::string()> obstacle) {
        const double realDeadline = Time::Real() + m_timeout;
        const double gameDeadline = Time::Unscaled() + m_timeout;
        // Looks before it waits, so a condition that already holds costs no frame. With a timeout
        // of 30, a game clock that reaches 30 after 5 real seconds does not fail the step yet; the
        // host's clock must pass 30 too.
        for (std::string reason = obstacle(); !reason.empty(); reason = obstacle()) {
            if (Time::Real() > realDeadline && Time::Unscaled() > gameDeadline) {
                throw std::runtime_error(fmt::format("after {} seconds, {}", m_timeout, reason));
            }
            co_await NextFrame{};
        }
    }

    Task Press(Place place) {
        if (const auto* path = std::get_if<std::string>(&place)) {
            Task reachable = Await(std::bind_front(&ObstacleTo, *path));
            co_await std::move(reachable);
        }
        // Looked up after the wait, since the object may have moved meanwhile. A plain point is
        // pressed at once, whatever lies there.
        Report(TouchPhase::Began, PointOf(place));
    }

    /// The finger rests for a frame, as a real one does, and lifts where the object is by then.
    Task Tap(Place place) {
        Task press = Press(place);
        co_await std::move(press);
        co_await WaitFrames(2);
        const auto* path = std::get_if<std::string>(&place);
        // The press itself may have removed the object, as a button that closes its menu does. The
        // finger then lifts where it went down, where `PointOf` would find nothing.
        Report(TouchPhase::Ended, path && RectAt(*path) ? PointOf(place) : m_finger);
    }

    Task Drag(Place from, Place to) {
        Task press = Press(from);
        co_await std::move(press);
        const Vector2 start = m_finger;
        const Vector2 end = PointOf(to);
        // Eleven moves, with both ends included: from X 100 to 200 they report 100, 110 and so on
        // up to 200. The target is looked up once, before the first move, and is not followed if
        // it moves.
        for (int frame = 0; frame <= kDragFrames; ++frame) {
            co_await NextFrame{};
            Report(TouchPhase::Moved, Lerp(start, end, static_cast<float>(frame) / kDragFrames));
        }
        co_await NextFrame{};
        Report(TouchPhase::Ended, end);
    }

    static Vector2 PointOf(const Place& place) {
        const auto* path = std::get_if<std::string>(&place);
        return path ? ScreenCentre(Base::Require(RectAt(*path), *path)) : std::get<Vector2>(place);
    }

    void Report(TouchPhase phase, Vector2 position) {
        m_finger = position;
        Input::InjectTouch(kFinger, phase, position);
    }

    void Hear(const std::string& message, const std::string& /*stackTrace*/, Base::LogKind /*kind*/) {
        m_log += message + '\n';
    }

    // Drops the log up to the end of the match, so that one message cannot satisfy two steps and
    // successive waits follow the order of the log. If it holds `loaded`, `ready`, `loaded`, a
    // wait for `ready` leaves only the second `loaded` to be found. Without a match the log is
    // kept for the next try.
    bool TakeLogUpTo(const std::string& wanted) {
        const std::size_t found = m_log.find(wanted);
        if (found != std::string::npos) {
            m_log.erase(0, found + wanted.size());
        }
        return found != std::string::npos;
    }

    /// Each with its place in the script.
    std::vector<std::pair<std::string, Task>> m_steps;
    // In seconds, for each wait on a condition, the one before a press included. A `timeout` step
    // changes it for the steps after it.
    float m_timeout = 30.0f;
    Vector2 m_finger{};
    std::string m_log;
};

}  // namespace

std::shared_ptr<TaskRun> Replay(std::string_view script, const std::string& source) {
    const Handle<Player> player = Create<Player>();
    try {
        player->Read(script, source);
    } catch (...) {
        // A player destroys itself at the end of `Play`, which is never reached if reading fails.
        DestroyNow(player);
        throw;
    }
    auto run = std::make_shared<TaskRun>(player->Play());
    run->Start(player);
    return run;
}

}  // namespace Engine::Ui
