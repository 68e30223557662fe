// The random user of a monkey run: every gesture goes in as real Qt input on the grid's widget
// (or on the editor that has the focus), and every dialog is answered through the modal hook.
#pragma once

#include <ardeno/gridctrl.h>
#include <ardeno/platform/modal.h>

#include <random>
#include <string>

class QWidget;

namespace monkey {

struct Step {
    std::string description;
    // The step may have changed the grid in a way its history does not record (a sort, a
    // merge, a file load, a menu command).
    bool unrecorded = false;
};

class Input {
public:
    Input(CGridCtrl& grid, std::string scratchFile) : grid_(grid), file_(std::move(scratchFile)) {}

    void Seed(unsigned long seed) { random_.seed(static_cast<std::mt19937::result_type>(seed)); }
    Step RandomStep();
    // Answers a dialog, a message box or a menu the way a user might.
    int Answer(ardeno::ModalRequest& request);
    bool EditorOpen() const;
    // Ends an open editor by moving the focus back to the grid, and closes any open popup.
    void EndEditing();

    int editorsOpened = 0;
    int menuCommands = 0;

private:
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }
    CPoint RandomPoint();
    QWidget* KeyTarget() const;

    std::string Click();
    std::string Drag();
    std::string DoubleClick();
    std::string Wheel();
    std::string RightClick();
    std::string NavigationKey();
    std::string TypeText();
    std::string Shortcut();
    std::string EditCell();
    Step Command();

    CGridCtrl& grid_;
    std::string file_;
    std::mt19937 random_;
};

} // namespace monkey
