#include "app/menu_titles.h"

#include <cctype>
#include <set>

#include "app/resources.h"

namespace vk {

namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The letters the Alt accelerators of a menu state use ("Alt+I"; not "Ctrl+Alt+I").
std::set<char> AltLetters(int resourceId) {
    std::set<char> letters;
    for (int resource : {128, resourceId}) {
        for (const Accelerator& a : AcceleratorResource(resource)) {
            const std::string keys = a.keys;
            if (keys.size() == 5 && keys.compare(0, 4, "Alt+") == 0) letters.insert(Upper(keys[4]));
        }
    }
    return letters;
}

std::string WithoutMnemonic(std::string title) {
    const size_t amp = title.find('&');
    if (amp != std::string::npos) title.erase(amp, 1);
    return title;
}

// The title with a new mnemonic that is not in use; the title itself when none is left.
std::string Remnemonic(const std::string& title, std::set<char>& used) {
    std::string plain = WithoutMnemonic(title);
    for (size_t i = 0; i < plain.size(); ++i) {
        if (!IsLetterOrDigit(plain[i]) || used.count(Upper(plain[i]))) continue;
        used.insert(Upper(plain[i]));
        return plain.insert(i, 1, '&');
    }
    for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
        if (used.count(c)) continue;
        used.insert(c);
        return plain + " (&" + c + ")";
    }
    return plain;
}

}  // namespace

char MnemonicOf(const std::string& title) {
    const size_t amp = title.find('&');
    return amp == std::string::npos || amp + 1 >= title.size() ? 0 : Upper(title[amp + 1]);
}

std::vector<std::string> MenuBarTitles(int resourceId) {
    std::set<char> used = AltLetters(resourceId);
    std::vector<std::string> titles;
    std::vector<bool> keeps;
    // Titles keep their own letter where it is free; the others choose among what is left.
    for (const MenuItem& top : MenuResource(resourceId)) {
        const char letter = MnemonicOf(top.text);
        const bool keep = letter != 0 && used.insert(letter).second;
        titles.push_back(top.text);
        keeps.push_back(keep);
    }
    for (size_t i = 0; i < titles.size(); ++i)
        if (!keeps[i]) titles[i] = Remnemonic(titles[i], used);
    return titles;
}

}  // namespace vk
