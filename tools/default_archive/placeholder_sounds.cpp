#include "tools/default_archive/placeholder_sounds.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <stdexcept>

namespace default_archive {
namespace {

void put_u16(archive_writer::Bytes& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put_u32(archive_writer::Bytes& out, uint32_t v) {
    put_u16(out, v & 0xFFFF);
    put_u16(out, v >> 16);
}
void put_tag(archive_writer::Bytes& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<int16_t> placeholder_samples(uint32_t index, const SoundRow& row) {
    uint32_t channels = row.channels ? row.channels : 1;
    uint32_t frames = row.length / channels;
    std::vector<int16_t> out(row.length, 0);
    double rate = row.sample_rate ? row.sample_rate : 44100;
    // A pitch per row on the semitones of three octaves from 220 Hz, so that rows near each
    // other in the table sound apart.
    double pitch = 220.0 * std::pow(2.0, double(index % 36) / 12.0);
    bool noise = row.format == 1 && index % 2 == 1;
    uint32_t state = 0x9E3779B9u ^ index;
    uint32_t fade = std::min<uint32_t>(frames / 4, uint32_t(rate * 0.005));  // 5 ms
    const double amplitude = 0.1 * 32767;  // quiet: -20 dB
    for (uint32_t f = 0; f < frames; ++f) {
        double gain = 1;
        if (fade > 0 && f < fade) gain = double(f) / fade;
        if (fade > 0 && frames - 1 - f < fade) gain = double(frames - 1 - f) / fade;
        double v;
        if (noise) {
            state = state * 214013u + 2531011u;
            v = double(int32_t((state >> 16) & 0x7FFF) - 16384) / 16384.0;
        } else {
            v = std::sin(2 * M_PI * pitch * f / rate);
        }
        for (uint32_t c = 0; c < channels; ++c) {
            // The right channel a fifth up, so stereo is audible as such.
            double s = c == 0 || noise ? v : std::sin(2 * M_PI * pitch * 1.5 * f / rate);
            out[size_t(f) * channels + c] = int16_t(std::lround(s * amplitude * gain));
        }
    }
    return out;
}

archive_writer::Bytes encode_wav(const std::vector<int16_t>& samples, const SoundRow& row) {
    uint32_t channels = row.channels ? row.channels : 1;
    uint32_t data_bytes = uint32_t(samples.size() * 2);
    archive_writer::Bytes out;
    out.reserve(44 + data_bytes);
    put_tag(out, "RIFF");
    put_u32(out, 36 + data_bytes);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, channels);
    put_u32(out, row.sample_rate);
    put_u32(out, row.sample_rate * channels * 2);
    put_u16(out, channels * 2);
    put_u16(out, 16);
    put_tag(out, "data");
    put_u32(out, data_bytes);
    for (int16_t s : samples) put_u16(out, uint16_t(s));
    return out;
}

archive_writer::Bytes encode_ogg_vorbis(const std::vector<int16_t>& samples, const SoundRow& row, int serial) {
    int channels = row.channels ? row.channels : 1;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, long(row.sample_rate), -0.1f) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) + " channels at " +
                                 std::to_string(row.sample_rate) + " Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    archive_writer::Bytes out;
    ogg_page page;
    auto put_page = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    while (ogg_stream_flush(&stream, &page) != 0) put_page();

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) put_page();
            }
        }
    };
    size_t frames = samples.size() / size_t(channels);
    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < frames; at += kChunk) {
        size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&dsp, int(n));
        for (size_t f = 0; f < n; ++f)
            for (int c = 0; c < channels; ++c)
                buffer[c][f] = float(samples[(at + f) * size_t(channels) + size_t(c)]) / 32768.0f;
        vorbis_analysis_wrote(&dsp, int(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) put_page();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

archive_writer::Bytes placeholder_sound(uint32_t index, const SoundRow& row) {
    archive_writer::Bytes out;
    std::vector<int16_t> samples = placeholder_samples(index, row);
    if (row.format == 1) {
        out = encode_wav(samples, row);
    } else if (row.format == 2) {
        out = encode_ogg_vorbis(samples, row, int(index) + 1);
    } else {
        throw std::invalid_argument("sound " + std::to_string(index) + ": unknown format " +
                                    std::to_string(row.format));
    }
    if (row.size != 0 && out.size() > row.size)
        throw std::length_error("sound " + std::to_string(index) + ": placeholder of " +
                                std::to_string(out.size()) + " bytes exceeds the table's " +
                                std::to_string(row.size));
    if (out.size() < row.size) out.resize(row.size, 0);
    return out;
}

}  // namespace default_archive
