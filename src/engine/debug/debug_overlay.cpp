/*
 * Shows the debug console's options as buttons and keeps from the game the input meant for them.
 * takes() switches console_.visible and feeds events to ImGui; draw() builds one ImGui frame from
 * the option list and then runs the pressed option. ImGui works out its capture flags in NewFrame,
 * so takes() answers by the last drawn frame.
 */
#include "engine/debug/debug_overlay.h"

#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui.h>

#include "engine/platform/debug_console.h"

namespace engine {

namespace {
constexpr SDL_Keycode kToggleKey = SDLK_F1;

bool isPointer(Uint32 type) {
    return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
           type == SDL_MOUSEWHEEL;
}
bool isKeyboard(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }
}  // namespace

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer, DebugConsole& console) : console_(console) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini left in the working folder
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlay::~DebugOverlay() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::takes(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == kToggleKey) {
        // Repeats from a held key are taken too, but only the first press switches the console.
        if (!e.key.repeat) console_.visible = !console_.visible;
        return true;
    }
    if (!console_.visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&e);
    const ImGuiIO& io = ImGui::GetIO();
    return (isPointer(e.type) && io.WantCaptureMouse) || (isKeyboard(e.type) && io.WantCaptureKeyboard);
}

void DebugOverlay::draw() {
    if (!console_.visible) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(16, 96), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(340, 0), ImGuiCond_FirstUseEver);
    std::string pressed;
    if (ImGui::Begin("Debug console (F1)", &console_.visible)) {
        const std::string* category = nullptr;
        bool open = true;
        for (const DebugConsole::Option* o : console_.sorted()) {
            // A header starts where the category changes, so this relies on sorted() keeping the
            // options of one category together; open then holds for the rest of them.
            if (!category || *category != o->category) {
                category = &o->category;
                open = ImGui::CollapsingHeader(category->empty() ? "Options" : category->c_str(),
                                               ImGuiTreeNodeFlags_DefaultOpen);
            }
            const std::string& label = o->label.empty() ? o->name : o->label;
            // The part after ## is not shown but counts in the button's ID, so two options with
            // the same label stay apart.
            if (open && ImGui::Button((label + "##" + o->name).c_str(), ImVec2(-1, 0))) pressed = o->name;
        }
    }
    // ImGui needs End() even when Begin() returns false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    // After the frame: an option may load a scene or change the list.
    if (!pressed.empty()) console_.run(pressed);
}

}  // namespace engine
