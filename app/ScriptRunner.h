#pragma once
// A small driver for end-to-end runs: one command per line, run frame by frame.
//   frames N | wait SECONDS | press PATH | tap TEXT | drag X1 Y1 X2 Y2 SECONDS | key NAME
//   screenshot FILE | dump FILE
// Blank lines and lines starting with # are skipped.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vec2.h"

// What the script acts on; the game app provides it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual bool Press(const std::string& path, std::string& error) = 0;
    // Presses the top-most button labelled exactly `label`.
    virtual bool Tap(const std::string& label, std::string& error) = 0;
    // Called every frame of a drag with the pointer's position; `last` ends it.
    virtual void DragTo(engine::Vec2 position, bool first, bool last) = 0;
    virtual void Key(const std::string& name) = 0;
    virtual bool Screenshot(const std::string& file, std::string& error) = 0;
    virtual bool Dump(const std::string& file, std::string& error) = 0;
    virtual double GameTime() const = 0;
};

struct ScriptCommand {
    struct Frames { long count; };
    struct Wait { double seconds; };
    struct Press { std::string path; };
    struct Tap { std::string label; };
    struct Drag { engine::Vec2 from, to; double seconds; };
    struct Key { std::string name; };
    struct Screenshot { std::string file; };
    struct Dump { std::string file; };

    int line = 0;
    std::variant<Frames, Wait, Press, Tap, Drag, Key, Screenshot, Dump> action;
};

class ScriptRunner {
public:
    enum class Status { Running, Done, Failed };

    // Reads and checks the whole script first; false with "FILE:LINE: problem".
    bool Load(const std::string& file, std::string& error);
    bool Parse(const std::string& text, std::string& error);

    // Runs what is due this frame.
    Status Step(ScriptHost& host);
    const std::string& error() const { return error_; }
    // Whether any line asks for a screenshot, so that frames must be drawn.
    bool TakesScreenshots() const;

private:
    bool Begin(ScriptHost& host, const ScriptCommand& command);
    bool Continue(ScriptHost& host, const ScriptCommand& command);
    void Fail(const ScriptCommand& command, const std::string& problem);

    std::string name_ = "script";
    std::vector<ScriptCommand> commands_;
    size_t next_ = 0;
    bool inProgress_ = false;
    long framesLeft_ = 0;
    double startTime_ = 0.0;
    std::string error_;
};
