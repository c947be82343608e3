#include "mix_format.h"

#include <windows.h>

#include <audioclient.h>
#include <ks.h>
#include <ksmedia.h>
#include <mmdeviceapi.h>
#include <mmreg.h>

namespace {

template<class Interface> struct Released
{
    Interface *pointer = nullptr;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
};

// The format as Qt's own sink reads the mix format, so that the two compare equal and the sink
// passes the stream on unconverted. A format Qt reads no sample format from is left to Qt.
std::optional<QAudioFormat> formatOf(const WAVEFORMATEX &wave)
{
    QAudioFormat format;
    format.setSampleRate(int(wave.nSamplesPerSec));
    format.setChannelCount(wave.nChannels);
    if (wave.wFormatTag == WAVE_FORMAT_PCM && wave.wBitsPerSample == 16)
        format.setSampleFormat(QAudioFormat::Int16);
    else if (wave.wFormatTag == WAVE_FORMAT_PCM && wave.wBitsPerSample == 32)
        format.setSampleFormat(QAudioFormat::Int32);
    else if (wave.wFormatTag == WAVE_FORMAT_IEEE_FLOAT)
        format.setSampleFormat(QAudioFormat::Float);
    else if (wave.wFormatTag == WAVE_FORMAT_EXTENSIBLE && wave.cbSize >= 22
        && reinterpret_cast<const WAVEFORMATEXTENSIBLE &>(wave).SubFormat
            == KSDATAFORMAT_SUBTYPE_IEEE_FLOAT)
        format.setSampleFormat(QAudioFormat::Float);
    else
        return std::nullopt;
    return format;
}

} // namespace

// Windows converts a stream of another format with Media Foundation's resampler, which Qt's sink
// sets up; where that is missing (as under Wine without GStreamer), the stream could not play.
std::optional<QAudioFormat> mixFormat()
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::optional<QAudioFormat> found;
    {
        Released<IMMDeviceEnumerator> enumerator;
        Released<IMMDevice> device;
        Released<IAudioClient> client;
        WAVEFORMATEX *mix = nullptr;
        if (SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                __uuidof(IMMDeviceEnumerator), reinterpret_cast<void **>(&enumerator.pointer)))
            && SUCCEEDED(
                enumerator.pointer->GetDefaultAudioEndpoint(eRender, eConsole, &device.pointer))
            && SUCCEEDED(device.pointer->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                reinterpret_cast<void **>(&client.pointer)))
            && SUCCEEDED(client.pointer->GetMixFormat(&mix))) {
            found = formatOf(*mix);
            CoTaskMemFree(mix);
        }
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    return found;
}
