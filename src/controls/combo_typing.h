// What a key typed into an editable combo box (a name box) does to its edit
// part: the drop-down list with automatic completion, as the catalogues use it.
// Plain data in, plain data out, so that the rules are tested without a window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vt {

// The edit part of an editable combo box. Positions count characters (code
// points), not bytes; the caret stands at the end of the highlighted part.
struct ComboEdit {
    std::string text;
    int selStart = 0;
    int selLength = 0;
    int itemIndex = -1;  // -1: no item selected
};

// One key: "\b" is Backspace, anything else the text of the key.
//
// A typed key looks for the first item, in list order, that begins with the
// text typed so far: the text before the highlighted part (the whole text when
// nothing is highlighted) followed by the key, ignoring letter case. When one
// does, it becomes the selected item, the text becomes the typed text as typed
// followed by the rest of the item's name, and that rest is highlighted. When
// none does, the key replaces the highlighted part (or goes in at the caret)
// and no item is selected.
//
// Backspace deletes the highlighted part, or else the character before the
// caret, and leaves no item selected.
ComboEdit typeIntoCombo(const std::vector<std::string>& items, const ComboEdit& before,
                        const std::string& key);

// The same key applied to EDIT where it stands, for a combo box that keeps its
// text's character count in CHARACTERS (brought up to date here). A key then
// costs what the names and the distance of the caret from the nearer end of
// the text cost, not what the text's length does. Returns whether the box
// reports the key as a change: every typed key does; a Backspace only when it
// deletes something or lets go of the selected item.
bool applyComboKey(const std::vector<std::string>& items, ComboEdit& edit, int& characters,
                   const std::string& key);

// Whether TEXT begins with PREFIX, ignoring the case of ASCII and Latin
// letters (the Polish ones among them).
bool startsWithIgnoringCase(const std::string& text, const std::string& prefix);

// Number of characters (code points) of a UTF-8 text.
int characterCount(std::string_view text);

}  // namespace vt
