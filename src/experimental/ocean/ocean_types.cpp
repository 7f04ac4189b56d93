/*
 * Publishes the ocean's classes to the type registry under dotted names, together with their
 * documentation. Each class is described in one chain of calls, in which argument names and member
 * docs follow the member they belong to. The registered names are strings separate from the C++
 * ones, so renaming a member in C++ leaves the published name as it was.
 */
#include "experimental/ocean/ocean_types.h"

#include "base/type_registry.h"
#include "experimental/ocean/fft_util.h"
#include "experimental/ocean/fft_water.h"

namespace Torvik::Experimental {

// Sizes inside the doc strings are written out by hand: the 512 and 511 follow kFresnelLUTSize,
// and the limits 512 and 8 given for GridSize follow kMaxSize and kMinSize. A change to those
// constants has to be carried into the text as well.
void RegisterOceanTypes(Base::TypeRegistry& types) {
    types.Class<FFTUtil>("Torvik.Experimental.FFTUtil")
        .Doc("The ocean's tables: the transform's twiddle factors and the Fresnel reflectance of water.")
        .Constant("kFresnelLUTSize", FFTUtil::kFresnelLUTSize)
        .Static("Schilick", &FFTUtil::Schilick)
        .Names({"cosTheta"})
        .DocMember("Schlick's approximation of water's reflectance for the cosine of the angle to the normal.")
        .Static("GetFresnelLUT", &FFTUtil::GetFresnelLUT)
        .DocMember("512 x 1 floats, texel i holding `Schilick(1 - i / 511)`: a water shader reads it at u = 1 - cos.")
        .Static("GetButterflyTexture", &FFTUtil::GetButterflyTexture)
        .Names({"N"})
        .DocMember("The twiddle factors of an N-point transform, a row for each stage, in two half floats.");

    using Spectrum = FFTGPUSpectrum;
    // Several published names differ from their getters: isInit reads IsInitialised, m_L reads L
    // and m_windDir reads WindDir. The patch side and wind direction are read-only here because
    // SetL and SetWindDir check or normalise what they are given, while windVelocity is a plain
    // field.
    types.Class<Spectrum>("Torvik.Experimental.FFTGPUSpectrum")
        .Doc("Animates a wind-driven ocean spectrum on the GPU and turns it into displacement and normal maps.")
        .Constructor<>()
        .Constant("kMaxSize", Spectrum::kMaxSize)
        .Constant("kMinSize", Spectrum::kMinSize)
        .Static("GridSize", &Spectrum::GridSize)
        .Names({"size"})
        .DocMember("The grid that `Init` takes: at most 512, raised to a power of two and to at least 8.")
        .Method("Init", &Spectrum::Init)
        .Names({"size"})
        .DocMember("Builds the grid and its textures; throws for a size below 1 or a device without compute kernels.")
        .Method("Tick", &Spectrum::Tick)
        .Names({"speed"})
        .DocMember("Evaluates the spectrum at game time x `speed`, transforms it and combines the maps.")
        .Method("LateTick", &Spectrum::LateTick)
        .DocMember("`TickRenderMaterial`, after the frame's updates.")
        .Method("TickRenderMaterial", &Spectrum::TickRenderMaterial)
        .DocMember("Gives the water material \"_BumpMap\", \"_BumpMapTexelSize\", \"_DispTex\" and \"L\".")
        .Method("Release", &Spectrum::Release)
        .DocMember("Destroys the twiddle table and releases every texture; `Init` may follow.")
        .Method("SetL", &Spectrum::SetL)
        .Names({"L"})
        .DocMember(
            "The side of the patch in metres, taken up at the next `Tick`; throws unless it is a positive number.")
        .Method("SetWindDir", &Spectrum::SetWindDir)
        .Names({"x", "y"})
        .DocMember("Normalised; the zero vector, which stills the sea, when its length is at most 0.00001.")
        .Method("SetRenderTickMaterial", &Spectrum::SetRenderTickMaterial)
        .Names({"material"})
        .DocMember("The water material that `TickRenderMaterial` feeds; nil for none.")
        .Field("windVelocity", &Spectrum::windVelocity)
        .ReadOnly("isInit", &Spectrum::IsInitialised)
        .ReadOnly("N", &Spectrum::N)
        .ReadOnly("m_L", &Spectrum::L)
        .ReadOnly("m_windDir", &Spectrum::WindDir)
        .ReadOnly("kernelFFTX", &Spectrum::kernelFFTX)
        .ReadOnly("kernelFFTY", &Spectrum::kernelFFTY)
        .ReadOnly("bufferDisplacement", &Spectrum::bufferDisplacement)
        .ReadOnly("bufferNormalMap", &Spectrum::bufferNormalMap)
        .ReadOnly("m_bufferHFinal", &Spectrum::bufferHFinal);

    // The spectrum behind m_fft can be reached from here, but Update overwrites its patch side and
    // windVelocity from this component's fields every frame, so those are to be set here. The wind
    // direction has no field of its own and is set through SetWindDir on m_fft; enabling again
    // makes a new spectrum with the default direction. m_fft is null until enabling succeeds and
    // after disabling.
    types.Class<FFTWater, Engine::Component>("Torvik.Experimental.FFTWater")
        .Doc("Ocean water: animates a spectrum of `Size` while enabled and feeds its maps to `WaterMaterial`.")
        .Static("IsSupport", &FFTWater::IsSupport)
        .Field("Size", &FFTWater::Size)
        .Field("windVelocity", &FFTWater::windVelocity)
        .Field("L", &FFTWater::L)
        .Field("Speed", &FFTWater::Speed)
        .Field("WaterMaterial", &FFTWater::WaterMaterial)
        .Field("cam", &FFTWater::cam)
        .ReadOnly("isInit", &FFTWater::isInit)
        .ReadOnly("m_fft", &FFTWater::fft);
}

}  // namespace Torvik::Experimental
