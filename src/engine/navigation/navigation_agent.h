#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/navigation_surface.h"

namespace vestiq {

// Walks its object to a destination, turning to where it goes. It keeps to its speed exactly, so a walk can be timed:
// to make room for other agents it steps aside from its path, but is never held up by them.
class NavigationAgent : public Listed<NavigationAgent> {
public:
    // Of the room it wants around itself.
    float radius = 0.32f;
    // How far right of its path it walks where there is room, so that those who share a way do not go in single file.
    float keepRight = 0;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // The nearest place to the one asked for where there is ground to stand on.
    Vec3 Destination() const { return path.empty() ? onPath : path.back(); }
    // Finds the way at once. On arrival the agent turns to `facing`, if given. With no ground near, it stays.
    void SetDestination(Vec3 point, std::optional<Vec3> facing = {});
    // The corners still ahead, the destination last.
    const std::vector<Vec3>& Corners() const { return path; }
    // The length of the rest of the path; exactly 0 once there.
    float RemainingDistance() const;

    // Puts the agent somewhere at once, with nowhere to go. Moving the object does the same.
    void Warp(Vec3 point);
    // Goes on along the path for that long. Each frame does this by itself, for its own length.
    void Walk(float seconds);
    // Keeps the path.
    void Stop() { stopped = true; }
    void Resume() { stopped = false; }
    bool IsWalking() const { return !stopped && !path.empty() && speed > 0; }

private:
    friend class Crowd;

    void OnCreate() override;
    void NoticeBeingMoved();
    Vec3 Lane() const;
    void Place(float seconds);

    Ref<NavigationSurface> surface;
    float speed = 2;
    bool stopped = false;
    std::vector<Vec3> path;
    std::optional<Vec3> goal;
    std::optional<Vec3> finalFacing;
    Vec3 heading;
    // Where it would be with nobody else about, how far it has stepped from there, and where it last put its object.
    Vec3 onPath;
    Vec3 aside;
    std::optional<Vec3> placed;
};

}  // namespace vestiq
