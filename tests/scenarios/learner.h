#pragma once

#include <map>

#include "engine/ui/sight.h"
#include "scenarios/scenario.h"

namespace vestiq {

class BusinessEntityBase;

// A new player, who does what the tutorial points at and otherwise buys what the store can afford, all by touch.
class Learner : public Scenario {
protected:
    Learner() { skipsTutorial = false; }

    // One thing that such a player would do now.
    void Act();
    void PlayUntil(const std::function<bool()>& done, const std::string& what);
    void FinishTheTutorial();

    // The name of the lesson that is running, or nothing.
    static std::string RunningLesson();
    static bool HasLearnt(const std::string& lesson);

    // Runs before each act during a lesson, with the number of the acts that the lesson has had before.
    std::function<void(const std::string& lesson, int act)> duringLesson;
    // How long the player waits for money: up to a few seconds by watching, longer by leaving the game.
    double patience = 2;
    // A lesson that the player does not touch, for the test to take it.
    std::string leaveAlone;

private:
    bool FollowTheLesson();
    bool TapWhatPulses();
    bool TapUnderTheHand();
    bool GetBackToTheStore();
    void MindTheStore();
    bool Unlock(const BusinessEntityBase& entity, const std::string& sign);
    bool Upgrade(const BusinessEntityBase& entity, const std::string& sign, double budget);
    bool Reach(const std::string& sign);
    bool TapIfThere(const std::string& name);

    std::map<std::string, int> acts;
};

}  // namespace vestiq
