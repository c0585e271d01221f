#pragma once

#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "support/scratch_folder.h"

namespace vestiq {

class Business;
class Store;

// Plays the whole game through the driver, as a player would: by what is on the screen, and by taps.
// A step that cannot be taken throws, saying what could be seen, and any error line fails the test.
// With VESTIQ_PICTURES set to a folder, the pictures that a scenario takes are kept there.
class Scenario : public testing::Test {
protected:
    Scenario();
    ~Scenario() override;

    // Starts the game on the data folder, and waits for the fader to lift.
    void Launch();
    // Closes the game as a player would.
    void Quit();
    // Ends the game with no chance to save.
    void Kill();
    void Restart();

    // A name matches a target whose path ends with it or, failing that, whose text begins with it.
    std::optional<Sight::Target> Find(const std::string& name) const;
    bool CanRead(const std::string& text) const;
    // Waits a few seconds for the target to be there and enabled.
    void Tap(const std::string& name);
    void Drag(Vec2 from, Vec2 to);
    // Two fingers, the second moving from one gap to another along the first's row.
    void Pinch(float fromGap, float toGap);
    // Drags up and down the middle of the screen until the target is in view.
    void ScrollTo(const std::string& name);

    void Run(double seconds) { driver->Run(seconds); }
    // The same in frames as long as a slow machine's, which is quicker.
    void Skim(double seconds);
    void RunUntil(const std::function<bool()>& done, double mostSeconds, const std::string& what);
    // Makes the store current, unlocking it with the money of the one before and travelling there if need be.
    void Visit(Ref<Store> store);
    // Goes to the background for a while and comes back.
    void Leave(double seconds);

    // Draws the frame, and checks that every text on the screen canvases can be read.
    void Picture(const std::string& name);

    [[noreturn]] void Fail(const std::string& what) const;
    static Ref<Business> GetBusiness();

    // Every lesson counts as learnt, and every milestone as celebrated.
    bool skipsTutorial = true;
    ScratchFolder folder;
    Options options;
    uint64_t seed = 1;
    // Runs in each launch, once the services are there and before the first scene is.
    std::function<void()> beforeStart;
    // And this once the first scene is there, before its first frame.
    std::function<void()> afterStart;
    std::optional<Driver> driver;

private:
    DateTime now = *ParseIsoText("2030-01-01T09:00:00Z");
};

}  // namespace vestiq
