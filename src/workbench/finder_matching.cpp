// The finder's ranking: each word of the query scores by how it meets the
// entry's words, the entry by the mean of its query words (none may miss), or
// by the whole query against a whole word when that is better.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/finder.h"
#include "workbench/finder_text.h"

namespace vt::workbench {

namespace {

// Scores of one meeting; the entry's name (its first word) ranks above its
// other words at every level.
struct Level {
    int name;
    int other;
};
constexpr Level kWhole = {100, 75};      // the query is the whole word, blanks and dashes aside
constexpr Level kEqual = {80, 70};       // a query word equals a word
constexpr Level kWholeStart = {60, 50};  // the whole word begins with the query
constexpr Level kStart = {55, 50};       // a word begins with a query word
constexpr Level kInside = {30, 20};      // a query word lies inside a word

// One of the entry's words, folded, with its words and compact form.
struct Field {
    std::string folded;
    std::string compact;
    std::vector<std::string_view> words;
};

std::vector<Field> fieldsOf(const FinderEntry& entry) {
    std::vector<Field> fields(entry.words.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        fields[i].folded = foldForSearch(entry.words[i]);
        fields[i].compact = compactName(fields[i].folded);
        fields[i].words = searchWords(fields[i].folded);
    }
    return fields;
}

int pick(const Level& level, bool isName) { return isName ? level.name : level.other; }

int wordScore(const Field& field, bool isName, std::string_view queryWord) {
    int best = 0;
    for (std::string_view word : field.words) {
        if (word == queryWord) return pick(kEqual, isName);
        if (word.starts_with(queryWord)) best = std::max(best, pick(kStart, isName));
    }
    if (best == 0 && field.folded.find(queryWord) != std::string::npos)
        best = pick(kInside, isName);
    return best;
}

int wholeScore(const Field& field, bool isName, std::string_view compactQuery) {
    if (field.compact == compactQuery) return pick(kWhole, isName);
    if (field.compact.starts_with(compactQuery)) return pick(kWholeStart, isName);
    if (field.compact.find(compactQuery) != std::string::npos) return pick(kInside, isName);
    return 0;
}

struct Query {
    std::string folded;
    std::string compact;
    std::vector<std::string_view> words;
};

int entryScore(const FinderEntry& entry, const Query& query) {
    const std::vector<Field> fields = fieldsOf(entry);
    int whole = 0;
    int sum = 0;
    for (std::string_view queryWord : query.words) {
        int best = 0;
        for (std::size_t i = 0; i < fields.size(); ++i)
            best = std::max(best, wordScore(fields[i], i == 0, queryWord));
        if (best == 0) {
            sum = 0;
            break;
        }
        sum += best;
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        whole = std::max(whole, wholeScore(fields[i], i == 0, query.compact));
    const int mean = sum / static_cast<int>(query.words.size());
    return std::max(whole, mean);
}

}  // namespace

std::vector<FinderMatch> findMatches(std::span<const FinderEntry> entries, std::string_view query,
                                     std::size_t limit) {
    Query q;
    q.folded = foldForSearch(query);
    q.words = searchWords(q.folded);
    q.compact = compactName(q.folded);
    if (q.words.empty() || q.compact.empty()) return {};

    std::vector<FinderMatch> matches;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (const int score = entryScore(entries[i], q); score > 0) matches.push_back({i, score});
    std::stable_sort(matches.begin(), matches.end(),
                     [&](const FinderMatch& a, const FinderMatch& b) {
                         if (a.score != b.score) return a.score > b.score;
                         return !entries[a.entry].isPart() && entries[b.entry].isPart();
                     });
    if (matches.size() > limit) matches.resize(limit);
    return matches;
}

}  // namespace vt::workbench
