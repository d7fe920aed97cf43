/*
 * Makes picture sources that keep alive the maze and marks they draw from. Each function moves its
 * arguments into an OwningBands, which stores them and then builds the bands over the stored copy,
 * so the caller may let go of its own. Bands for a shape can fail to be made, and the caller then
 * gets null.
 */
#include "docview/shown_picture.h"

#include <new>
#include <optional>
#include <utility>

#include "maze/maze_bands.h"
#include "shape/shape_bands.h"

namespace docview {
namespace {

// Bands that own what they are made from; `Bands` refers to the members
// declared before it, which therefore never move.
template <class Owned, class Bands>
class OwningBands : public platform::ForwardingBandSource {
public:
    template <class MakeBands>
    OwningBands(Owned owned, MakeBands makeBands) : owned_(std::move(owned)), bands_(makeBands(owned_)) {}
    // A copy's bands would still refer to the other object's members. Deleting the copies also
    // leaves the class without moves.
    OwningBands(const OwningBands&) = delete;
    OwningBands& operator=(const OwningBands&) = delete;

    bool made() const { return bands_.has_value(); }

protected:
    // Valid only if made() is true, since an empty optional must not be dereferenced.
    const platform::BandSource& inner() const override { return *bands_; }

private:
    Owned owned_;
    std::optional<Bands> bands_;
};

struct SquareOwned {
    std::shared_ptr<const maze::CarvedMaze> maze;
    std::vector<std::int32_t> solution;
};

struct ShapeOwned {
    std::shared_ptr<const ShapedPicture> maze;
    ShapedPicture::Marks marks;
};

} // namespace

std::shared_ptr<const platform::BandSource> SquarePicture(std::shared_ptr<const maze::CarvedMaze> maze,
                                                          const maze::MazeParameters& parameters,
                                                          platform::ColorRef windowColor, int depth,
                                                          const maze::Doors& doors,
                                                          std::vector<std::int32_t> solution) {
    return std::make_shared<OwningBands<SquareOwned, maze::MazeBands>>(
        SquareOwned{std::move(maze), std::move(solution)}, [&](const SquareOwned& owned) {
            // Built in place, so the optional is always filled and made() needs no check here.
            return std::optional<maze::MazeBands>(std::in_place, *owned.maze, parameters, windowColor, depth,
                                                  maze::MazeMarks{doors, owned.solution});
        });
}

std::shared_ptr<const platform::BandSource> ShapePicture(std::shared_ptr<const ShapedPicture> maze,
                                                         ShapedPicture::Marks marks, bool withSolution,
                                                         platform::ColorRef windowColor, int depth) {
    auto picture = std::make_shared<OwningBands<ShapeOwned, shape::ShapeBands>>(
        ShapeOwned{std::move(maze), std::move(marks)}, [&](const ShapeOwned& owned) {
            return shape::ShapeBands::Create(owned.maze->Scene(owned.marks, withSolution),
                                             maze::PictureSizeFor(owned.maze->parameters()), windowColor, depth);
        });
    // Create may have returned nothing; a source without bands must not reach the caller.
    if (!picture->made()) return nullptr;
    return picture;
}

} // namespace docview
