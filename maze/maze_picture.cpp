/*
 * Draws a maze by erasing: the full grid goes down first, then each wall the carving opens is
 * painted over in the background colour. DrawMaze turns the parameters into a lattice, and the
 * callback it hands to the carving erases walls one at a time while the carving runs.
 * MakeMazePicture lends a temporary surface a new raster, has DrawMaze fill it and returns the
 * raster with the result.
 */
#include "maze/maze_picture.h"

#include "maze/pixel_lattice.h"

#include "maze/carve/algorithm.h"

namespace maze {

namespace {

// The grid's lattice (LatticeOf) in the surface's 32-bit coordinates.
struct SurfaceLattice {
    std::int32_t cellW;
    std::int32_t cellH;
    // Stays within 32 bits for i from 0 to cols: i × cellW is at most the width, which leaves room
    // for both margins.
    std::int32_t X(std::int32_t i) const { return kMargin + i * cellW; }
    std::int32_t Y(std::int32_t j) const { return kMargin + j * cellH; }
};

// Lines that would fall on pixels already drawn (all of them, when the
// cells are zero pixels wide or high) are drawn once.
void DrawFullGrid(platform::Surface& surface, const SurfaceLattice& lattice, std::int32_t cols, std::int32_t rows) {
    // With 1000 pixels for 1001 columns cellW is 0 and each vertical line would lie at x = 15, so
    // one stroke stands for them all.
    const std::int64_t lastVertical = lattice.cellW > 0 ? cols : 0;
    const std::int64_t lastHorizontal = lattice.cellH > 0 ? rows : 0;
    for (std::int64_t i = 0; i <= lastVertical; ++i) {
        const auto at = static_cast<std::int32_t>(i);
        surface.MoveTo(lattice.X(at), kMargin);
        surface.LineTo(lattice.X(at), lattice.Y(rows));
    }
    for (std::int64_t j = 0; j <= lastHorizontal; ++j) {
        const auto at = static_cast<std::int32_t>(j);
        surface.MoveTo(kMargin, lattice.Y(at));
        surface.LineTo(lattice.X(cols), lattice.Y(at));
    }
}

// The stroke that opens one wall. Each stroke paints its start lattice point
// and not its end one, which is where the picture's one-pixel gaps come from.
void EraseWall(platform::Surface& surface, const SurfaceLattice& lattice, std::int32_t cols, const WallOpening& opening) {
    // Cells are numbered row by row: with 5 columns, cell 7 is row 1, column 2. If cells are 10
    // pixels square, opening its right wall erases x = 45 from y = 25 to 34.
    const std::int32_t r = opening.cell / cols;
    const std::int32_t c = opening.cell % cols;
    switch (opening.direction) {
    case Direction::Up:
        surface.MoveTo(lattice.X(c), lattice.Y(r));
        surface.LineTo(lattice.X(c + 1), lattice.Y(r));
        break;
    case Direction::Down:
        // Down and Left run from the higher coordinate to the lower, so they erase the lattice
        // point at the far end and spare the near one. Up and Right do the opposite.
        surface.MoveTo(lattice.X(c + 1), lattice.Y(r + 1));
        surface.LineTo(lattice.X(c), lattice.Y(r + 1));
        break;
    case Direction::Left:
        surface.MoveTo(lattice.X(c), lattice.Y(r + 1));
        surface.LineTo(lattice.X(c), lattice.Y(r));
        break;
    case Direction::Right:
        surface.MoveTo(lattice.X(c + 1), lattice.Y(r));
        surface.LineTo(lattice.X(c + 1), lattice.Y(r + 1));
        break;
    }
}

} // namespace

DrawResult DrawMaze(platform::Surface& surface, const MazeParameters& parameters, platform::ColorRef windowColor,
                    const SeedSource& seed, const OpeningObserver& observer, Algorithm algorithm) {
    // Must precede the size and lattice computations, which add without a range check and divide
    // by the column and row counts.
    if (CheckParameters(parameters) != ParameterError::None) return DrawResult::BadParameters;
    const platform::Pen gridPen{platform::kBlack};
    const platform::Pen erasePen{windowColor};
    const platform::Brush background{windowColor};
    const PictureSize size = PictureSizeFor(parameters);
    surface.FillRect({0, 0, size.width, size.height}, background);

    const std::int32_t cols = parameters.m_nCols;
    const std::int32_t rows = parameters.m_nRows;
    const Lattice cells = LatticeOf(parameters);
    const SurfaceLattice lattice{static_cast<std::int32_t>(cells.cellW), static_cast<std::int32_t>(cells.cellH)};
    const platform::Pen* keptPen = surface.SelectPen(&gridPen);
    DrawFullGrid(surface, lattice, cols, rows);

    // Allocated after the grid is drawn, so a failure here leaves the full grid in the picture.
    // The seed is asked for only when the allocation succeeded.
    std::optional<CarvedMaze> maze = CarvedMaze::Allocate(cols, rows);
    const CarveResult carved = !maze ? CarveResult::OutOfMemory
                                     : CarveWith(algorithm, *maze, seed(), [&](const WallOpening& opening) {
                                           // Selected anew for each opening, so an observer that
                                           // changes the surface's pen does not affect the next
                                           // wall.
                                           surface.SelectPen(&erasePen);
                                           EraseWall(surface, lattice, cols, opening);
                                           if (observer) observer(opening);
                                       });
    // Both pens are locals, so the surface must let go of them before they are destroyed on
    // return.
    surface.SelectPen(keptPen);
    return carved == CarveResult::Done ? DrawResult::Done : DrawResult::OutOfMemory;
}

MazePicture MakeMazePicture(const MazeParameters& parameters, int depth, platform::ColorRef windowColor,
                            const SeedSource& seed, const OpeningObserver& observer, Algorithm algorithm) {
    MazePicture picture;
    const PictureSize size = PictureSizeFor(parameters);
    picture.raster = platform::Raster::Create(size.width, size.height, depth);
    // The result keeps its default, OutOfMemory, when there is no raster to draw into.
    if (!picture.raster) return picture;
    platform::Surface surface(depth);
    platform::Raster* initial = surface.SelectRaster(&*picture.raster);
    picture.result = DrawMaze(surface, parameters, windowColor, seed, observer, algorithm);
    surface.SelectRaster(initial);
    return picture;
}

} // namespace maze
