// Draws a windmill turning on a hill under drifting clouds, and writes it as an Ogg Theora clip.

#include <cairo.h>
#include <fmt/core.h>
#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// Theora codes frames in blocks of 16 pixels, and both sides are multiples of that: 20 and 15
// blocks. They must also be even for the half-size colour planes.
constexpr int Width = 320;
constexpr int Height = 240;
constexpr int FramesPerSecond = 15;
// 60 frames, which last 4 seconds.
constexpr int Frames = FramesPerSecond * 4;
// On Theora's scale from 0 to 63.
constexpr int Quality = 48;
constexpr double Tau = 2 * std::numbers::pi;

// Takes colours from 0 to 255. cairo_fill also clears the path, so the next shape starts from
// nothing.
void Fill(cairo_t* cr, double r, double g, double b)
{
    cairo_set_source_rgb(cr, r / 255, g / 255, b / 255);
    cairo_fill(cr);
}

// Four circles, placed and sized in units of `size`, go into one path. Overlaps stay filled
// because all of them run the same way round under cairo's default winding rule.
void Cloud(cairo_t* cr, double x, double y, double size)
{
    for (const auto& [dx, dy, radius] :
         std::array<std::array<double, 3>, 4>{{{0, 0, 1}, {0.9, -0.3, 0.8}, {1.7, 0.1, 0.7}, {-0.8, 0.2, 0.6}}}) {
        cairo_arc(cr, x + dx * size, y + dy * size, radius * size, 0, Tau);
        cairo_close_path(cr);
    }
    Fill(cr, 255, 250, 240);
}

/// One moment, `t` seconds in; the loop closes after the clip's length.
void Draw(cairo_t* cr, double t)
{
    // Runs from 0 towards 1. The last frame is at 59/60, one step short of the start, so the
    // moment where the loop closes is not shown twice.
    const double loop = t / (double(Frames) / FramesPerSecond);
    auto* sky = cairo_pattern_create_linear(0, 0, 0, Height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.78, 0.86);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.99, 0.88, 0.72);
    cairo_set_source(cr, sky);
    // Covers the whole surface, which still holds the previous frame. What follows is painted from
    // back to front.
    cairo_paint(cr);
    // The context holds its own reference, so this one can go.
    cairo_pattern_destroy(sky);

    cairo_arc(cr, 250, 60, 22, 0, Tau);
    Fill(cr, 255, 214, 120);
    Cloud(cr, std::fmod(40 + loop * Width, Width + 80) - 40, 50, 16);
    Cloud(cr, std::fmod(200 + loop * Width, Width + 80) - 40, 90, 11);

    // Far hills, then the near one with the mill.
    cairo_move_to(cr, 0, 170);
    cairo_curve_to(cr, 80, 140, 160, 175, 320, 150);
    // Down to the lower corners, so that the fill reaches the bottom edge.
    cairo_line_to(cr, 320, 240);
    cairo_line_to(cr, 0, 240);
    Fill(cr, 150, 190, 120);
    cairo_move_to(cr, 0, 210);
    cairo_curve_to(cr, 90, 165, 200, 170, 320, 205);
    cairo_line_to(cr, 320, 240);
    cairo_line_to(cr, 0, 240);
    Fill(cr, 104, 160, 92);
    // The flowers stand from x 12 to 311, in rows at 222, 228 and 234.
    for (int flower = 0; flower < 14; ++flower) {
        cairo_arc(cr, 12 + flower * 23, 222 + (flower % 3) * 6, 2.5, 0, Tau);
        Fill(cr, flower % 2 ? 240 : 250, flower % 2 ? 120 : 230, flower % 2 ? 130 : 120);
    }

    // The tower, then its door and its roof. They come before the sails, which turn in front of
    // them.
    cairo_move_to(cr, 128, 178);
    cairo_line_to(cr, 138, 96);
    cairo_line_to(cr, 162, 96);
    cairo_line_to(cr, 172, 178);
    Fill(cr, 236, 214, 184);
    cairo_rectangle(cr, 143, 150, 14, 28);
    Fill(cr, 120, 80, 60);
    cairo_move_to(cr, 134, 98);
    cairo_line_to(cr, 150, 80);
    cairo_line_to(cr, 166, 98);
    Fill(cr, 196, 92, 76);

    // The sails turn about the origin, so the origin moves to the hub for a while. Without the
    // restore, the rest of this frame and all later ones would be turned as well.
    cairo_save(cr);
    cairo_translate(cr, 150, 100);
    // One whole turn a loop, so that the end meets the start.
    cairo_rotate(cr, loop * Tau);
    for (int sail = 0; sail < 4; ++sail) {
        // The quarter turns add up, which spreads the four sails evenly.
        cairo_rotate(cr, Tau / 4);
        cairo_rectangle(cr, -2, 0, 4, 64);
        Fill(cr, 110, 76, 58);
        // The cloth lies on one side of its beam and ends at 62, just short of the beam's 64.
        cairo_rectangle(cr, 3, 16, 14, 46);
        Fill(cr, 250, 244, 230);
    }
    cairo_restore(cr);
    cairo_arc(cr, 150, 100, 5, 0, Tau);
    Fill(cr, 90, 60, 48);

    // A balloon that rises and sinks once a loop.
    const double balloonY = 130 - 40 * std::sin(loop * Tau);
    // The centre is at 130 to begin with, at 90 after a quarter of the loop and at 170 after three
    // quarters.
    cairo_arc(cr, 60, balloonY, 15, 0, Tau);
    Fill(cr, 232, 108, 96);
    // The basket's top is 20 below the centre of a balloon with a radius of 15, which leaves a gap
    // of 5.
    cairo_rectangle(cr, 55, balloonY + 20, 10, 8);
    Fill(cr, 150, 100, 64);
}

// The fraction is cut off, not rounded.
unsigned char Clamp(double value)
{
    return static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
}

/// Writes one frame of the surface into the three planes, with colour at half size.
void ToPlanes(cairo_surface_t* surface, std::array<std::vector<unsigned char>, 3>& planes)
{
    // cairo may hold back drawing until it is flushed, and the pixels are read directly below.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Rows are `stride` bytes apart, which may be more than Width * 4. A pixel is a 32-bit
            // word whose bytes, on a little-endian machine, are blue, green, red and one unused.
            const unsigned char* p = pixels + y * stride + x * 4;
            const double b = p[0];
            const double g = p[1];
            const double r = p[2];
            // Video range: black gives 16 and white 16 + 0.859 * 255, or 235.
            planes[0][y * Width + x] = Clamp(16 + 0.257 * r + 0.504 * g + 0.098 * b);
            // The upper left pixel of each 2 by 2 block gives the colour for all four, without
            // averaging.
            if (x % 2 == 0 && y % 2 == 0) {
                // The pixel at x 6, y 4 goes to 2 * 160 + 3 = 323.
                const int i = (y / 2) * (Width / 2) + x / 2;
                planes[1][i] = Clamp(128 - 0.148 * r - 0.291 * g + 0.439 * b);
                planes[2][i] = Clamp(128 + 0.439 * r - 0.368 * g - 0.071 * b);
            }
        }
    }
}

// Without `flush` only pages that have filled up are written and the rest waits in the stream.
// With it, everything left goes out, even as a short page.
void WritePages(ogg_stream_state& stream, std::FILE* out, bool flush)
{
    ogg_page page;
    // A page points into the stream's own memory, so it is written before the next one is asked
    // for.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fmt::print(stderr, "Usage: velmora-clip OUT.ogv\n");
        return EXIT_FAILURE;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        fmt::print(stderr, "Cannot write {}\n", argv[1]);
        return EXIT_FAILURE;
    }
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = Width;
    info.frame_height = info.pic_height = Height;
    info.fps_numerator = FramesPerSecond;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    // Colour planes at half the width and half the height, as ToPlanes fills them.
    info.pixel_fmt = TH_PF_420;
    info.quality = Quality;
    // Allows up to 64 frames from one keyframe to the next, more than the clip has.
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    // The encoder has taken what it needs from the settings by now.
    th_info_clear(&info);

    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x5e1a0);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The first header goes alone on the first page, as players expect.
    bool first = true;
    // The encoder hands out its header packets one at a time, and all of them must be taken before
    // the first frame goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (std::exchange(first, false)) {
            WritePages(stream, out, true);
        }
    }
    // Ends the page here, so that the first frame starts on a new one.
    WritePages(stream, out, true);
    th_comment_clear(&comment);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height);
    cairo_t* cr = cairo_create(surface);
    // 76800 bytes of brightness and 19200 for each of the two colour planes.
    std::array<std::vector<unsigned char>, 3> planes{std::vector<unsigned char>(Width * Height),
                                                     std::vector<unsigned char>(Width * Height / 4),
                                                     std::vector<unsigned char>(Width * Height / 4)};
    for (int frame = 0; frame < Frames; ++frame) {
        Draw(cr, double(frame) / FramesPerSecond);
        ToPlanes(surface, planes);
        th_ycbcr_buffer buffer;
        for (int plane = 0; plane < 3; ++plane) {
            buffer[plane].width = plane == 0 ? Width : Width / 2;
            buffer[plane].height = plane == 0 ? Height : Height / 2;
            buffer[plane].stride = buffer[plane].width;
            // The buffer only borrows the planes, which outlive the loop.
            buffer[plane].data = planes[plane].data();
        }
        th_encode_ycbcr_in(encoder, buffer);
        // The flag on the last frame marks its packet as the end of the stream. Packets are
        // drained after each frame, before the next goes in.
        while (th_encode_packetout(encoder, frame == Frames - 1, &packet) > 0) {
            ogg_stream_packetin(&stream, &packet);
        }
        WritePages(stream, out, false);
    }
    // The last page is seldom full, so it has to be forced out before the file is closed.
    WritePages(stream, out, true);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    th_encode_free(encoder);
    ogg_stream_clear(&stream);
    std::fclose(out);
    return EXIT_SUCCESS;
}
