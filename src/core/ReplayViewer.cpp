/*
 * Plays a replay source on the replay screen by moving one clock, seconds_, and redrawing from it.
 * open() or watch() takes the source, and a non-null source_ is what marks playback as running.
 * After that frame() or pace() moves the clock through playOn(), while the buttons and the seek
 * bar change the clock, speed or pause flag directly. Each of these ends in show(), which brings
 * the values into range, places the run at that moment and refreshes the controls. Leave() and
 * removed() end playback.
 */
#include "core/ReplayViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/reflect/Reflection.h"
#include "platform/time/Time.h"
#include "platform/ui/HiddenFromView.h"

namespace core {
namespace {

// "1:05.2": minutes, seconds and tenths.
std::string clock(float seconds) {
    // Rounds once, to whole tenths, before splitting, so the parts always agree: 59.96 s becomes
    // 600 tenths and reads "1:00.0", not "0:60.0".
    const int tenths = static_cast<int>(std::lround(std::max(0.0f, seconds) * 10));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

std::string speedText(float speed) {
    char text[16];
    // %g drops trailing zeros, so the speeds read "0.25x" and "1x".
    std::snprintf(text, sizeof text, "%gx", static_cast<double>(speed));
    return text;
}

}  // namespace

void ReplayViewer::reflect(platform::Reflection& r) {
    r.operation("PlayPause", this, &ReplayViewer::PlayPause);
    r.operation("Slower", this, &ReplayViewer::Slower);
    r.operation("Faster", this, &ReplayViewer::Faster);
    r.operation("SeekBack", this, &ReplayViewer::SeekBack);
    r.operation("SeekForward", this, &ReplayViewer::SeekForward);
    r.operation("NextCamera", this, &ReplayViewer::NextCamera);
    r.operation("Leave", this, &ReplayViewer::Leave);
    r.field("screen", screen);
    r.field("camera", camera);
    r.field("strip", strip);
    r.field("seekBar", seekBar);
    r.field("pauseCaption", pauseCaption);
    r.field("seconds", seconds_);
    r.field("speedIndex", speedIndex_);
    r.field("paused", paused_);
}

void ReplayViewer::wake() {
    if (seekBar)
        seekBar->onValueChanged(*this, [this](float at) {
            // The bar gives a fraction of the run: 0.5 of a 30 s source seeks to 15 s. Moving the
            // bar while nothing plays does nothing.
            if (source_) seek(at * source_->duration());
        });
}

void ReplayViewer::open(std::unique_ptr<ReplaySource> source, platform::SceneObject& returnTo) {
    // An open source is never replaced; the player has to leave it first. Requiring a positive
    // duration also keeps the division by length in show() defined.
    if (!source || source->duration() <= 0 || source_) return;
    source_ = std::move(source);
    seconds_ = 0;
    speedIndex_ = 2;
    paused_ = false;
    // Read before the freeze below, so Leave() gives back exactly this scale, even 0 when the menu
    // had already stopped time.
    timeScaleBefore_ = time().timeScale();
    time().setTimeScale(0);
    hidden_.clear();
    for (const auto& o : hiddenWhilePlaying)
        if (o) hide(*o);
    // Hides the children and not returnTo itself, which stays active.
    for (const auto& child : returnTo.children()) hide(*child);
    menuBackdrop_ = {};
    // Remembered only when it was enabled, so Leave() does not switch on a backdrop that was off.
    if (auto* backdrop = returnTo.get<platform::Image>(); backdrop && backdrop->enabled()) {
        menuBackdrop_ = *backdrop;
        backdrop->setEnabled(false);
    }
    if (screen) screen->setActive(true);
    if (camera) camera->begin();
    show();
}

void ReplayViewer::watch(std::shared_ptr<ResimulatedReplay> source) {
    if (!source || source_) return;
    // Taken over before the first show(), which writes the viewer's current choices back into the
    // source.
    const ResimulatedReplay::Choices kept = source->kept;
    seconds_ = kept.seconds;
    speedIndex_ = kept.speedIndex;
    paused_ = kept.paused;
    // The plain pointer has to be taken before the move below empties `source`. It owns nothing
    // and is valid only while source_ holds the replay.
    resimulated_ = source.get();
    source_ = std::move(source);
    // Out of sight only: switched off, they would not run as they did in the run.
    for (const auto& o : hiddenWhilePlaying)
        if (o && !o->get<platform::HiddenFromView>()) o->add<platform::HiddenFromView>();
    if (screen) screen->setActive(true);
    if (camera) {
        camera->pacedByHost = true;
        camera->begin(kept.camera);
    }
    // From here the host drives playback through pace() and shown(), and frame() stands aside for
    // this source.
    engine().watch().attach(this);
    show();
}

void ReplayViewer::pace(float realDt) {
    playOn(realDt);
    show();
}

// Moves the camera apart from pace(), with the host's real time step.
void ReplayViewer::shown(float realDt) {
    if (camera) camera->follow(realDt);
}

void ReplayViewer::Leave() {
    if (!source_) return;
    source_->close();
    source_.reset();
    // watch() froze nothing and switched nothing off, so this way out skips the restoring below,
    // which undoes what open() did.
    if (resimulated_) {
        // The replayed scene goes with the watch, at the host's next frame.
        resimulated_ = nullptr;
        engine().watch().attach(nullptr);
        return;
    }
    if (camera) camera->end();
    if (screen) screen->setActive(false);
    // Puts back the recorded state rather than showing everything, so an object that was already
    // off stays off.
    for (const Hidden& h : hidden_)
        if (h.object) h.object->setActive(h.wasActive);
    hidden_.clear();
    if (menuBackdrop_) menuBackdrop_->setEnabled(true);
    menuBackdrop_ = {};
    time().setTimeScale(timeScaleBefore_);
}

void ReplayViewer::hide(platform::SceneObject& o) {
    // The state must be recorded before the object is switched off, or Leave() would find false
    // for all of them.
    hidden_.push_back({o, o.activeSelf()});
    o.setActive(false);
}

// The scene is going while a replay may still be open. A source tied to the scene is closed here,
// but a re-simulation stays open for the next load's viewer and only this viewer's share of it is
// dropped. The watch is detached only if it still points here, so a viewer attached since then
// keeps its place.
void ReplayViewer::removed() {
    if (source_ && !source_->outlivesScene()) source_->close();
    source_.reset();
    if (resimulated_ && engine().watch().viewer() == this) engine().watch().attach(nullptr);
    resimulated_ = nullptr;
}

void ReplayViewer::PlayPause() {
    if (!source_) return;
    // Played to its end, play starts it again.
    if (paused_ && seconds_ >= source_->duration()) seconds_ = 0;
    paused_ = !paused_;
    show();
}

// Stops at index 0, which is 0.25x.
void ReplayViewer::Slower() {
    speedIndex_ = std::max(speedIndex_ - 1, 0);
    show();
}

void ReplayViewer::Faster() {
    speedIndex_ = std::min(speedIndex_ + 1, static_cast<int>(kSpeeds.size()) - 1);
    show();
}

// Neither step checks the ends of the run, because show() does: from 3 s a step back asks for -2 s
// and lands on 0.
void ReplayViewer::SeekBack() { seek(seconds_ - kSeekStep); }
void ReplayViewer::SeekForward() { seek(seconds_ + kSeekStep); }

void ReplayViewer::NextCamera() {
    // The show() after it puts the new view's name in the strip and, in a watched run, keeps the
    // choice for the next load.
    if (camera) camera->NextCamera();
    show();
}

void ReplayViewer::seek(float seconds) {
    if (!source_) return;
    seconds_ = seconds;
    show();
}

void ReplayViewer::frame() {
    // A source that outlives the scene is moved by pace(); moving it here as well would run the
    // clock twice.
    if (!source_ || source_->outlivesScene()) return;
    // Unscaled, since open() set the time scale to 0 and scaled time would stand still.
    playOn(time().unscaledDeltaTime());
    show();
}

// May run past the end for a moment: at 4x, 29.9 s plus a 0.05 s frame gives 30.1 s of a 30 s run.
// That pauses playback, and the show() that follows brings the clock back to 30 s.
void ReplayViewer::playOn(float dt) {
    if (!source_) return;
    if (!paused_) seconds_ += dt * speed();
    if (seconds_ >= source_->duration()) paused_ = true;  // holds the last moment until played again
}

void ReplayViewer::show() {
    if (!source_) return;
    speedIndex_ = std::clamp(speedIndex_, 0, static_cast<int>(kSpeeds.size()) - 1);
    const float length = source_->duration();
    // A NaN would pass through clamp unchanged, so a value that is not finite becomes 0 first.
    seconds_ = std::clamp(std::isfinite(seconds_) ? seconds_ : 0.0f, 0.0f, length);
    source_->showAt(seconds_);
    // Set without notifying, as the bar's callback calls seek(), which would come back into
    // show().
    if (seekBar) seekBar->setValueWithoutNotify(seconds_ / length);
    // Stored at each redraw, so when a seek back loads the scene again, watch() in the new viewer
    // resumes from the latest choices.
    if (resimulated_) resimulated_->kept = {seconds_, speedIndex_, paused_, camera ? camera->mode : 0};
    const bool turkish = keys::turkishChosen(prefs());
    if (pauseCaption) pauseCaption->setText(paused_ ? (turkish ? "OYNAT" : "PLAY") : (turkish ? "DURAKLAT" : "PAUSE"));
    if (!strip) return;
    const std::string cameraName(camera ? camera->modeName(turkish) : std::string_view{});
    // After the camera's name this reads, for example, "0.5x (paused)   0:12.3 / 0:30.0".
    strip->setText(cameraName + "   " + speedText(speed()) +
                   (paused_ ? (turkish ? " (duraklatıldı)" : " (paused)") : "") + "   " + clock(seconds_) + " / " +
                   clock(length));
}

}  // namespace core
