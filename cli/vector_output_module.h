#pragma once

#include "cli/book_job.h"
#include "cli/picture_scene.h"
#include "formats/output_formats.h"
#include "platform/os/interrupt_cleanup.h"
#include "platform/raster/color.h"

// The SVG and PDF writer is a module of its own, loaded by halvek-cli only
// when one of those formats is asked for, so that every other run starts
// without Qt's libraries. The module is built with halvek-cli from the same
// sources and lies beside it (its file name is HALVEK_VECTOR_MODULE); this is
// the functions it exports.
namespace cli {

inline constexpr const char* kAdoptRegistrySymbol = "halvek_cli_adopt_interrupt_registry";

// Called once as the module is loaded, with halvek-cli's registry of
// temporaries: the module holds its own copy of the code that keeps them,
// and its files must be in the table halvek-cli's signal handlers read.
using RegistryAdopter = void (*)(platform::InterruptRegistry* registry);

inline constexpr const char* kVectorWriterSymbol = "halvek_cli_write_vector_file";

// Writes the picture of `scene` to `path` in `format`, one of the vector
// family (an SVG over `background`, or a PDF). Returns null on success, else
// the reason in English, valid until the next call on the same thread.
using VectorWriter = const char* (*)(formats::Format format, const PictureScene* scene,
                                     platform::ColorRef background, const char* path);

inline constexpr const char* kBookWriterSymbol = "halvek_cli_write_book";

// Lays out and writes the book `job` asks for; fills `outcome`.
using BookWriter = void (*)(const BookJob* job, BookOutcome* outcome);

inline constexpr const char* kPosterWriterSymbol = "halvek_cli_write_poster";

// Writes the picture of `scene` as a PDF poster of `columns` × `rows` A4
// pages to `path`. Returns null on success, else the reason in English,
// valid until the next call on the same thread.
using PosterWriter = const char* (*)(const PictureScene* scene, int columns, int rows, const char* path);

} // namespace cli
