#pragma once

#include "playtest/harness/Solver.h"

/// Times every frame while it exists and files it under the stage that is before the child.
class StageMeter : public Object {
public:
    struct Frame {
        /// Wall-clock seconds for updates and the submission of drawing.
        double submitted = 0;
        /// The same with the drawing done, and the work that follows it before the next frame.
        double whole = 0;
        int drawCalls = 0;
        /// Within a second after a scene began or a stage was cleared, but not the first frame, which belongs to the
        /// start of the program.
        bool isAtSwitch = false;
    };

    struct Row {
        /// "SCENE STAGE", or the scene alone between stages.
        std::string stage;
        std::vector<Frame> frames;

        double Percentile(double share, double Frame::*figure) const;
        int MostDrawCalls() const;
        /// The longest whole frame at a switch; 0 if there was none.
        double LongestAtSwitch() const;
    };

    StageMeter(Playtest& playtest, Solver& solver);
    StageMeter(const StageMeter&) = delete;
    ~StageMeter() override;

    /// In the order in which the stages first came.
    const std::vector<Row>& Rows() const { return _rows; }
    /// The whole of the first frame, in which the program starts; 0 before it.
    double FirstFrame() const { return _firstFrame; }
    /// In bytes, the most that textures took on the graphics card after any frame.
    size_t PeakTextureBytes() const { return _peakTextureBytes; }

private:
    static constexpr double SWITCH_SECONDS = 1;

    void OnFrame(double submitted, double whole);

    Playtest& _playtest;
    Solver& _solver;
    std::vector<Row> _rows;
    double _switchUntil = -1;
    size_t _peakTextureBytes = 0;
    double _firstFrame = 0;
};
