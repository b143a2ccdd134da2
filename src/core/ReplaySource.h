#pragma once

namespace core {

// What the replay viewer plays: a span of a run, shown by placing what the run moved as it stood
// at a moment of it. A pose stream places the recorded poses; a re-simulation drives the world to
// that moment. The viewer owns its source while it plays and closes it on leaving.
class ReplaySource {
public:
    virtual ~ReplaySource() = default;
    // Seconds of run the source holds; 0 for nothing to play.
    virtual float duration() const = 0;
    // Shows the run at `seconds` (0..duration()), forwards or backwards from where it stands.
    virtual void showAt(float seconds) = 0;
    // Puts back what showAt moved, as it stood when the source was made.
    virtual void close() = 0;
    // A source that outlives the viewer's scene (a re-simulation, which loads the scene again to
    // seek back) is paced by the host's frames, not the scene's, and stays open as its scene goes.
    virtual bool outlivesScene() const { return false; }
};

}  // namespace core
