/*
 * Looks papers up in the kPapers table by enum value or by name, words the table's names for a
 * message and checks a recipe's numbers, keeping no state between calls.
 */
#include "book/recipe/book_recipe.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace book {

const PaperInfo& InfoOf(Paper paper) {
    const auto found = std::find_if(std::begin(kPapers), std::end(kPapers),
                                    [paper](const PaperInfo& info) { return info.paper == paper; });
    // A value absent from the table gives its first entry, so the reference returned is valid for
    // every input.
    return found != std::end(kPapers) ? *found : kPapers[0];
}

std::optional<Paper> PaperNamed(std::string_view name) {
    for (const PaperInfo& info : kPapers)
        if (info.name == name) return info.paper;
    return std::nullopt;
}

std::string PaperNames() {
    std::string names;
    for (std::size_t i = 0; i < std::size(kPapers); ++i) {
        // The last name takes " or " and those between take ", ".
        if (i > 0) names += i + 1 == std::size(kPapers) ? " or " : ", ";
        names += kPapers[i].name;
    }
    return names;
}

bool HoldsPerPage(int perPage) {
    return std::find(std::begin(kPerPageChoices), std::end(kPerPageChoices), perPage) != std::end(kPerPageChoices);
}

std::string CheckRecipe(const BookRecipe& recipe) {
    if (recipe.count < 1 || recipe.count > kMostMazes)
        return "a book holds 1 to " + std::to_string(kMostMazes) + " mazes, not " + std::to_string(recipe.count);
    if (!HoldsPerPage(recipe.perPage))
        return "a page holds 1, 2, 4 or 6 mazes, not " + std::to_string(recipe.perPage);
    // isfinite turns NaN and infinity away; an unset width passes, since it fills the page.
    if (recipe.cellMillimetres && !(std::isfinite(*recipe.cellMillimetres) && *recipe.cellMillimetres > 0))
        return "a corridor's printed width must be more than 0 mm";
    if (recipe.wallWidth < 1) return "walls must be at least 1 pixel thick";
    return {};
}

} // namespace book
