/*
 * Names the interface's colours as compile-time constants, so code can use them without creating
 * an object.
 */
#pragma once
// The interface colour palette.
#include <glm/vec4.hpp>

// Components run red, green, blue, alpha from 0 to 1, not 0 to 255: a green of 0.77 is about 196
// in eight bits.
struct GameColors {
    static constexpr glm::vec4 avatarSelectedColor{1, 0.77f, 0, 1};
    // Equal to avatarSelectedColor but a separate constant, so changing one leaves the other as it
    // was.
    static constexpr glm::vec4 coinColor{1, 0.77f, 0, 1};
    static constexpr glm::vec4 ticketColor{0.224f, 0.706f, 0.29f, 1};
    static constexpr glm::vec4 levelColor{0, 0.729f, 1, 1};
    static constexpr glm::vec4 valueIncreaseColor{0.21f, 0.7f, 0.15f, 1};
    static constexpr glm::vec4 valueDecreaseColor{0.76f, 0.03f, 0, 1};
    static constexpr glm::vec4 racePointCurrent{1, 0.5f, 0.13f, 1};
    static constexpr glm::vec4 racePointActive{0.92f, 0.6f, 0.13f, 1};
    static constexpr glm::vec4 racePointDone{0.5f, 0.3f, 0, 1};
    static constexpr glm::vec4 racePointLocked{0.5f, 0.5f, 0.5f, 1};
    // The grey of racePointLocked at half opacity.
    static constexpr glm::vec4 racePointLine{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr glm::vec4 onlinePointActive{0.431f, 0.706f, 0.165f, 1};
    static constexpr glm::vec4 onlinePointLocked{0.431f, 0.549f, 0.314f, 1};
    static constexpr glm::vec4 onlinePointLine{0.5f, 0.5f, 0.5f, 0.5f};
    static constexpr glm::vec4 racerBgEmpty{0.215f, 0.24f, 0.259f, 1};
    static constexpr glm::vec4 racePlayerColor{1, 0.7f, 0, 1};
    static constexpr glm::vec4 raceEliminatedColor{1, 0, 0, 1};
    // Shares its value with racePlayerColor, again without a link between the two.
    static constexpr glm::vec4 racerWinnerColors{1, 0.7f, 0, 1};
    static constexpr glm::vec4 racerLoserColors{0.8f, 0.8f, 0.8f, 1};
    static constexpr glm::vec4 grayColor{0.65f, 0.65f, 0.65f, 1};
    static constexpr glm::vec4 popupButtonYellow{0.26f, 0.19f, 0, 1};
    // Opaque white; the palette's mid grey is grayColor.
    static constexpr glm::vec4 popupButtonGray{1, 1, 1, 1};
    static constexpr glm::vec4 vipColor{0.643f, 0.329f, 1, 1};
    static constexpr glm::vec4 vipBgColor{0.847f, 0.714f, 1, 1};
};
