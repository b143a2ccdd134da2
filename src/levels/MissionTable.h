#pragma once
#include <array>
#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

// The mission list: the texts each mission shows and where it puts the player, and the choice
// of the mission that two progress counters point at.
namespace levels {

inline constexpr int kMissionCount = 20;
// The choice past the last mission: the list leaves for its menu scene.
inline constexpr int kMissionsDone = kMissionCount + 1;
inline constexpr int kMissionReward = 400;

struct MissionRow {
    std::string_view name;
    std::string_view coinText;  // only a label: every win adds kMissionReward
    std::string_view killText;
    std::optional<glm::vec3> start;  // none: the player stays where the scene put it
};

const std::array<MissionRow, kMissionCount>& missionTable();

// The first M in 1..21 that either counter equals, so the smaller counter in range decides;
// 0 when neither lies in 1..21.
int chooseMission(int progress, int second);

}  // namespace levels
