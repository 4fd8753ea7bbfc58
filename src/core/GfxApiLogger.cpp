/*
 * Describes the graphics device in one line and writes it to two logs. The game's own log comes
 * first, so an exception on the way through Java cannot cost it the line.
 */
#include "core/GfxApiLogger.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "sdk/JavaBridge.h"
#include "sdk/Services.h"

namespace gabblo {

void GfxApiLogger::LogGraphicsApi() {
    const DeviceInfo device = Engine::GetPlatform().Describe();
    const std::string line =
        fmt::format("API={} | GPU={} | Vendor={} | Version={} | Model={} | RAM={}MB", device.graphicsApi,
                    device.gpuName, device.gpuVendor, device.gpuVersion, device.model, device.memoryMegabytes);
    // The line goes in as an argument and not as the format, so braces in a device's name are
    // printed as they are.
    Log::Info("[GFX] {}", line);
    try {
        Services::Get().java.FindClass("android.util.Log")->Call("i", {"GFX", line});
    } catch (const std::exception&) {
        // Not every platform has a device log.
    }
}

}  // namespace gabblo
