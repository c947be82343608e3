#pragma once

#include <memory>

// Qt's file dialog keeps its folders and their history among the user's settings, under
// "QtProject", whenever one is destroyed, whatever the program asks of it: the next student on
// the machine would find them. This program stores nothing, so while one of these lives, no
// dialog leaves anything there: where Qt's settings are files, they go to a folder of the
// program's own for the session, removed at its end; where they are Windows' registry, what the
// dialog wrote is taken back when this goes.
class DialogSettingsKeptAway
{
public:
    DialogSettingsKeptAway();
    ~DialogSettingsKeptAway();
    DialogSettingsKeptAway(const DialogSettingsKeptAway &) = delete;
    DialogSettingsKeptAway &operator=(const DialogSettingsKeptAway &) = delete;

private:
    /// what there was before, where it is put back
    struct Before;
    std::unique_ptr<Before> m_before;
};
