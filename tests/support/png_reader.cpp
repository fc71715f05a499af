/*
 * Decodes a PNG held in memory through libpng into one palette index per pixel. A file is first
 * read whole into a string and then takes the same path. libpng pulls its input through a callback
 * that advances a shared position, and failures come back as ok being false with a text in error.
 */
#include "tests/support/png_reader.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace nodra_test {

namespace {

struct Source {
  const std::string* bytes;
  std::size_t at;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // png_error does not return: it jumps to the setjmp in ReadPngBytes, so nothing is copied from
  // beyond the end.
  if (source->at + length > source->bytes->size()) png_error(png, "truncated");
  std::copy_n(source->bytes->data() + source->at, length, data);
  source->at += length;
}

}  // namespace

PngImage ReadPngBytes(const std::string& bytes) {
  PngImage image;
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8)) {
    image.error = "not a PNG";
    return image;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Source source{&bytes, 0};
  // Has to be set before the first read, since libpng's errors land here with a nonzero result.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    image.ok = false;
    image.error = "libpng error";
    return image;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_read_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  // Taken before the packing below is applied, so a 4-bit image reports 4 and not the 8 bits its
  // unpacked indices occupy.
  image.bit_depth = png_get_bit_depth(png, info);
  image.indexed = png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE;
  png_colorp colours = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      image.palette.push_back(platform::Rgb{colours[i].red, colours[i].green, colours[i].blue});
    }
  }
  // One byte per index, whatever the stored depth.
  png_set_packing(png);
  // Makes the packing take effect for the rows: a 4-bit row 10 pixels wide then fills 10 bytes
  // instead of 5, matching the width bytes each row gets in pixels.
  png_read_update_info(png, info);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    png_read_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.ok = true;
  return image;
}

PngImage ReadPngFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    PngImage image;
    image.error = "cannot open " + path;
    return image;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  return ReadPngBytes(contents.str());
}

}  // namespace nodra_test
