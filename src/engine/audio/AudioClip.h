#pragma once
// Decoded sound: 16-bit signed PCM, interleaved by channel, at the clip's own sample rate.
// Clips are decoded once when loaded, so their exact length is known before anything plays and
// the output back-end never needs to decode again. Shared by every source that plays them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> pcm);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Frequency() const { return _frequency; }  // samples per second per channel
    int Channels() const { return _channels; }
    int64_t Samples() const { return _samples; }  // sample frames (one value per channel each)
    float Length() const { return _length; }      // seconds
    const std::vector<int16_t>& Pcm() const { return _pcm; }

private:
    std::string _name;
    int _frequency;
    int _channels;
    std::vector<int16_t> _pcm;
    int64_t _samples;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
