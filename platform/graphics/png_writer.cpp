/*
 * Encodes pictures as PNG in memory through libpng and can save the result to a file. The public
 * functions reject empty pictures and hand plain pointers to an inner encoder, together with a
 * PngSink that collects the output and any error message. A libpng error jumps back into the
 * encoder, which frees its structures and returns false; the caller then clears the partial bytes
 * and reports the message. There are two forms: palette pictures from a Framebuffer, and true
 * colour from raw four-byte pixels.
 */
#include "platform/graphics/png_writer.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/system/file_services.h"
#include "platform/system/system_reason.h"

namespace platform {

namespace {

// The string belongs to the caller. The message is a plain array, so it needs no destructor when
// libpng jumps; if it is still empty after a failure, the failure is reported as lack of memory.
struct PngSink {
  std::string* bytes;
  char error[200];
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<PngSink*>(png_get_io_ptr(png));
  sink->bytes->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

void OnError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<PngSink*>(png_get_error_ptr(png));
  // The message is copied before the jump and cut to 199 characters if longer.
  std::snprintf(sink->error, sizeof sink->error, "%s", message);
  // libpng requires that its error handler never return; this resumes at the setjmp of the running
  // encoder.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Smallest bit depth that holds every index of a palette this long.
int BitDepthFor(std::size_t entries) {
  if (entries <= 2) return 1;
  if (entries <= 4) return 2;
  // The 16-colour screen gets 4 bits, two pixels to a byte; a seventeenth entry would double that.
  if (entries <= 16) return 4;
  return 8;
}

// The libpng part, kept apart so that nothing with a destructor lives in
// the frame its error jump returns to.
bool Encode(const Framebuffer& picture, int compression, const png_color* palette, int palette_size,
            PngSink* sink) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, OnError, OnWarning);
  if (writer == nullptr) return false;
  png_infop info = png_create_info_struct(writer);
  // Errors in the libpng calls below come back here as a nonzero setjmp. Neither writer nor info
  // is changed after this point, so both are still valid to destroy.
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_set_write_fn(writer, sink, AppendBytes, NoFlush);
  png_set_compression_level(writer, std::clamp(compression, 0, 9));
  png_set_IHDR(writer, info, picture.Width(), picture.Height(),
               BitDepthFor(static_cast<std::size_t>(palette_size)), PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // The palette has to be set before png_write_info, which writes it out ahead of the pixels.
  png_set_PLTE(writer, info, palette, palette_size);
  png_write_info(writer, info);
  // The framebuffer keeps one byte per pixel; libpng packs them down to the chosen bit depth.
  png_set_packing(writer);
  for (int y = 0; y < picture.Height(); ++y) {
    png_write_row(writer, const_cast<png_bytep>(picture.Row(y)));
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

bool EncodeRows(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                int compression, PngSink* sink) {
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, sink, OnError, OnWarning);
  if (writer == nullptr) return false;
  png_infop info = png_create_info_struct(writer);
  if (info == nullptr || setjmp(png_jmpbuf(writer))) {
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_set_write_fn(writer, sink, AppendBytes, NoFlush);
  png_set_compression_level(writer, std::clamp(compression, 0, 9));
  // Rows are stored as differences from the row above, so areas that repeat downwards become zeros
  // and compress well.
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer, info);
  // Blue, green, red and the unused byte in memory: turned round and the
  // fourth byte dropped.
  png_set_bgr(writer);
  // When writing, this strips a byte instead of adding one: four bytes are read for each pixel and
  // three stored, so every row must offer 4 * width readable bytes. It follows png_write_info
  // because the header describes the stored form.
  png_set_filler(writer, 0, PNG_FILLER_AFTER);
  for (int y = 0; y < height; ++y)
    png_write_row(writer, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * stride));
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

}  // namespace

bool EncodeTrueColourPng(const std::uint8_t* pixels, int width, int height, std::size_t stride,
                         int compression, std::string& png, std::string& error) {
  // Cleared before the checks, so a failed call never leaves an earlier picture's bytes behind.
  png.clear();
  if (width <= 0 || height <= 0 || pixels == nullptr) {
    error = "the picture is empty";
    return false;
  }
  PngSink sink{&png, {0}};
  if (!EncodeRows(pixels, width, height, stride, compression, &sink)) {
    error = sink.error[0] != 0 ? sink.error : "out of memory";
    png.clear();
    return false;
  }
  return true;
}

bool EncodePng(const Framebuffer& picture, int compression, std::string& png, std::string& error) {
  png.clear();
  if (picture.Width() <= 0 || picture.Height() <= 0) {
    error = "the picture is empty";
    return false;
  }
  // Every index used must have a palette entry; missing ones show as black.
  std::vector<png_color> palette;
  for (const Rgb& c : picture.Palette()) palette.push_back(png_color{c.r, c.g, c.b});
  std::uint8_t highest = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* row = picture.Row(y);
    // The width was checked above, so the row is not empty and max_element points at a real pixel.
    highest = std::max(highest, *std::max_element(row, row + picture.Width()));
  }
  // With 16 entries and a pixel of index 20 the palette grows to 21, which also raises the bit
  // depth from 4 to 8. An empty palette gets at least one entry.
  if (palette.size() < static_cast<std::size_t>(highest) + 1) palette.resize(highest + 1u);
  // PNG allows 256 entries at most; a pixel index is one byte, so the cut never removes a used
  // one.
  if (palette.size() > 256) palette.resize(256);

  PngSink sink{&png, {0}};
  if (!Encode(picture, compression, palette.data(), static_cast<int>(palette.size()), &sink)) {
    error = sink.error[0] != 0 ? sink.error : "out of memory";
    png.clear();
    return false;
  }
  return true;
}

std::string WritePngFile(const Framebuffer& picture, const std::string& path) {
  std::string png;
  std::string error;
  // Encoding finishes in memory before the path is touched, so a failure here leaves an existing
  // file as it was.
  if (!EncodePng(picture, 6, png, error)) return error;

  // The shared safe save: an old picture is never left half overwritten,
  // a link is followed and nothing but a regular file is replaced.
  const FileSaveResult saved = ReplaceFileContents(path, png);
  return saved.Saved() ? "" : SystemReasonText(saved.error);
}

}  // namespace platform
