/*
 * Holds the directions that the effect gathers with, in sets of 2, 4, 8, 16, 32 and 64, and gives
 * two ways to reach them. FindQuality turns a requested sample count into the row that pairs one
 * set with its constants, while GetAdaptiveSamples joins the five smaller sets into one list. Both
 * build a static table on their first call and hand out a pointer or reference into it, so the
 * caller frees nothing. A set that changes its length changes what FindQuality matches and where
 * the later sets start in the joined list.
 */
#include <algorithm>

#include "experimental/ssdo/ssdo.h"

// Every set but the smallest is made the same way: cosine-distributed directions on a golden-angle spiral around z,
// whose elevations were bent by one exponent until the z components add up to the set's weight. They are written out
// so that every build gathers with the same directions.

namespace Torvik::Experimental {

using Engine::Vector4;

// The smallest set, whose two directions lie about 189 degrees apart around z instead of one
// golden angle. Like the larger sets it holds unit vectors with a positive z and w at 0: for the
// first, 0.1929 + 0.0002 + 0.8069 = 1.
const std::array<Vector4, 2> SSDO::samp2 = {{
    Vector4(0.4392292f, 0.0127914f, 0.898284f, 0.0f),
    Vector4(-0.894406f, -0.162116f, 0.41684f, 0.0f),
}};

// The spiral shows well here: the directions stand at about 84.8, 222.3 and 359.8 degrees around
// z, 137.5 apart, while z falls from 0.93 to 0.32.
const std::array<Vector4, 4> SSDO::samp4 = {{
    Vector4(0.0333178f, 0.3659417f, 0.9300412f, 0.0f),
    Vector4(-0.4676485f, -0.4256097f, 0.7747008f, 0.0f),
    Vector4(0.809582f, -0.0026383f, 0.5870009f, 0.0f),
    Vector4(-0.6957036f, 0.6415038f, 0.3232172f, 0.0f),
}};

// A worked case of the bending: the unbent heights are sqrt(1 - (i + 0.5) / 8), so 0.9682 for the
// first and 0.25 for the last. Raised to an exponent of about 1.335 they become 0.9578 and 0.157,
// the z values below.
const std::array<Vector4, 8> SSDO::samp8 = {{
    Vector4(-0.2826284f, 0.0518949f, 0.9578247f, 0.0f),
    Vector4(0.2968534f, -0.392464f, 0.8705458f, 0.0f),
    Vector4(0.0589268f, 0.6246645f, 0.7786668f, 0.0f),
    Vector4(-0.5431573f, -0.4911041f, 0.6810264f, 0.0f),
    Vector4(0.8175549f, -0.0053286f, 0.5758261f, 0.0f),
    Vector4(-0.6508136f, 0.6040471f, 0.4599661f, 0.0f),
    Vector4(0.0764807f, -0.9419098f, 0.3270422f, 0.0f),
    Vector4(0.6059838f, 0.7798194f, 0.157052f, 0.0f),
}};

// The z components add up to about 10.607, or 0.663 a sample, close to the 2/3 that a cosine
// distribution averages. Editing, adding or dropping one direction changes that sum, and the set
// then no longer fits its weight.
const std::array<Vector4, 16> SSDO::samp16 = {{
    Vector4(0.1669203f, -0.063437f, 0.9839275f, 0.0f),
    Vector4(-0.1389168f, 0.2762199f, 0.9510019f, 0.0f),
    Vector4(-0.1086001f, -0.3839519f, 0.9169444f, 0.0f),
    Vector4(0.4014751f, 0.2480946f, 0.8816274f, 0.0f),
    Vector4(-0.5254916f, 0.1000331f, 0.8448976f, 0.0f),
    Vector4(0.353528f, -0.4737791f, 0.8065676f, 0.0f),
    Vector4(0.064495f, 0.6391125f, 0.7664043f, 0.0f),
    Vector4(-0.5145801f, -0.4592055f, 0.7241116f, 0.0f),
    Vector4(0.733795f, -0.0095658f, 0.6793036f, 0.0f),
    Vector4(-0.5648854f, 0.5311887f, 0.631461f, 0.0f),
    Vector4(0.0606421f, -0.812459f, 0.5798559f, 0.0f),
    Vector4(0.5272092f, 0.6693964f, 0.5234109f, 0.0f),
    Vector4(-0.87608f, -0.1432153f, 0.4604055f, 0.0f),
    Vector4(0.771225f, -0.5048303f, 0.3877606f, 0.0f),
    Vector4(-0.2357124f, 0.9247561f, 0.2987738f, 0.0f),
    Vector4(-0.4655144f, -0.8684528f, 0.1705463f, 0.0f),
}};

// No set is the start of a larger one: the first direction here has z 0.991, that of samp16 0.984.
// Taking the first 16 of these would give only the steep half of the hemisphere, not a smaller
// set.
const std::array<Vector4, 32> SSDO::samp32 = {{
    Vector4(0.0996995f, -0.0885733f, 0.9910675f, 0.0f),  Vector4(-0.0236766f, 0.2295136f, 0.9730174f, 0.0f),
    Vector4(-0.177408f, -0.2388588f, 0.9547109f, 0.0f),  Vector4(0.3452898f, 0.0665256f, 0.9361353f, 0.0f),
    Vector4(-0.3392475f, 0.2085997f, 0.9172771f, 0.0f),  Vector4(0.1206268f, -0.4228794f, 0.8981215f, 0.0f),
    Vector4(0.2135749f, 0.4270317f, 0.8786522f, 0.0f),   Vector4(-0.4784064f, -0.1830338f, 0.8588516f, 0.0f),
    Vector4(0.5065048f, -0.2000882f, 0.8387f, 0.0f),     Vector4(-0.2516155f, 0.5169892f, 0.8181759f, 0.0f),
    Vector4(-0.171851f, -0.5786631f, 0.7972555f, 0.0f),  Vector4(0.540921f, 0.3245998f, 0.775912f, 0.0f),
    Vector4(-0.6435008f, 0.1312118f, 0.7541155f, 0.0f),  Vector4(0.4004025f, -0.5514516f, 0.7318326f, 0.0f),
    Vector4(0.0799424f, 0.7006374f, 0.709025f, 0.0f),    Vector4(-0.5493898f, -0.4775518f, 0.6856494f, 0.0f),
    Vector4(0.749553f, -0.0195459f, 0.6616557f, 0.0f),   Vector4(-0.5546522f, 0.5353592f, 0.6369862f, 0.0f),
    Vector4(0.0486011f, -0.7896939f, 0.6115729f, 0.0f),  Vector4(0.5099223f, 0.630366f, 0.5853357f, 0.0f),
    Vector4(-0.8205271f, -0.1231749f, 0.5581785f, 0.0f), Vector4(0.7034028f, -0.4736465f, 0.5299844f, 0.0f),
    Vector4(-0.2028637f, 0.8415683f, 0.5006088f, 0.0f),  Vector4(-0.4271421f, -0.7725106f, 0.4698691f, 0.0f),
    Vector4(0.8523958f, 0.2863391f, 0.4375287f, 0.0f),   Vector4(-0.8364612f, 0.3710856f, 0.4032717f, 0.0f),
    Vector4(0.3722273f, -0.8526478f, 0.3666587f, 0.0f),  Vector4(0.3062349f, 0.8940142f, 0.3270454f, 0.0f),
    Vector4(-0.841988f, -0.4590557f, 0.2834151f, 0.0f),  Vector4(0.9438016f, -0.2334417f, 0.2339734f, 0.0f),
    Vector4(-0.5450765f, 0.8199419f, 0.1748912f, 0.0f),  Vector4(-0.1536423f, -0.9836906f, 0.093525f, 0.0f),
}};

// The largest set is reached through FindQuality alone; the joined list for adaptive sampling
// stops at 32. Its last direction rises only about 4 degrees above the surface plane.
const std::array<Vector4, 64> SSDO::samp64 = {{
    Vector4(0.0108477f, -0.0914595f, 0.9957497f, 0.0f),  Vector4(0.0931202f, 0.129456f, 0.987203f, 0.0f),
    Vector4(-0.2014682f, -0.042014f, 0.9785936f, 0.0f),  Vector4(0.2092814f, -0.1243247f, 0.9699199f, 0.0f),
    Vector4(-0.0797272f, 0.2641506f, 0.9611805f, 0.0f),  Vector4(-0.1322232f, -0.2747749f, 0.9523738f, 0.0f),
    Vector4(0.3076573f, 0.1231204f, 0.9434979f, 0.0f),   Vector4(-0.332898f, 0.1256695f, 0.9345513f, 0.0f),
    Vector4(0.1708879f, -0.337917f, 0.925532f, 0.0f),    Vector4(0.1080597f, 0.3853107f, 0.9164381f, 0.0f),
    Vector4(-0.3572641f, -0.2218733f, 0.9072676f, 0.0f), Vector4(0.4323783f, -0.0813122f, 0.8980185f, 0.0f),
    Vector4(-0.2750257f, 0.3668699f, 0.8886886f, 0.0f),  Vector4(-0.0467697f, -0.4740119f, 0.8792754f, 0.0f),
    Vector4(0.3674338f, 0.3293642f, 0.8697768f, 0.0f),   Vector4(-0.5099439f, 0.0055137f, 0.86019f, 0.0f),
    Vector4(0.383959f, -0.3594497f, 0.8505124f, 0.0f),   Vector4(-0.0415013f, 0.5398441f, 0.8407413f, 0.0f),
    Vector4(-0.3433273f, -0.4379215f, 0.8308737f, 0.0f), Vector4(0.5633756f, 0.0933832f, 0.8209065f, 0.0f),
    Vector4(-0.4904018f, 0.3194531f, 0.8108365f, 0.0f),  Vector4(0.1492693f, -0.580226f, 0.80066f, 0.0f),
    Vector4(0.2882248f, 0.5405886f, 0.7903736f, 0.0f),   Vector4(-0.590126f, -0.2083099f, 0.7799732f, 0.0f),
    Vector4(0.5877112f, -0.2500693f, 0.7694549f, 0.0f),  Vector4(-0.2696599f, 0.5928614f, 0.7588141f, 0.0f),
    Vector4(-0.2054534f, -0.6310433f, 0.7480463f, 0.0f), Vector4(0.5882808f, 0.3324767f, 0.7371465f, 0.0f),
    Vector4(-0.6699066f, 0.1548886f, 0.7261093f, 0.0f),  Vector4(0.3959211f, -0.5763011f, 0.7149291f, 0.0f),
    Vector4(0.098933f, 0.7036758f, 0.7035998f, 0.0f),    Vector4(-0.5569108f, -0.4591593f, 0.6921149f, 0.0f),
    Vector4(0.7317825f, -0.0381909f, 0.6804674f, 0.0f),  Vector4(-0.5213681f, 0.5301726f, 0.6686496f, 0.0f),
    Vector4(0.0266898f, -0.75372f, 0.6566534f, 0.0f),    Vector4(0.4962238f, 0.5817391f, 0.64447f, 0.0f),
    Vector4(-0.7690474f, -0.0950208f, 0.6320895f, 0.0f), Vector4(0.6394851f, -0.4552765f, 0.6195016f, 0.0f),
    Vector4(-0.1660781f, 0.7773929f, 0.6066946f, 0.0f),  Vector4(-0.4076163f, -0.6938453f, 0.5936561f, 0.0f),
    Vector4(0.7784575f, 0.2391074f, 0.580372f, 0.0f),    Vector4(-0.7440923f, 0.3536014f, 0.566827f, 0.0f),
    Vector4(0.3133293f, -0.7720178f, 0.5530039f, 0.0f),  Vector4(0.2936589f, 0.789537f, 0.5388838f, 0.0f),
    Vector4(-0.757928f, -0.3879461f, 0.5244453f, 0.0f),  Vector4(0.8295356f, -0.2282828f, 0.5096643f, 0.0f),
    Vector4(-0.4621482f, 0.736122f, 0.4945134f, 0.0f),   Vector4(-0.1580296f, -0.8634944f, 0.4789615f, 0.0f),
    Vector4(0.7066136f, 0.5351202f, 0.4629725f, 0.0f),   Vector4(-0.8908753f, 0.0835145f, 0.4465047f, 0.0f),
    Vector4(0.606048f, -0.669498f, 0.4295092f, 0.0f),    Vector4(0.0054068f, 0.9112004f, 0.411928f, 0.0f),
    Vector4(-0.6249506f, -0.6741246f, 0.3936913f, 0.0f), Vector4(0.9240551f, 0.0755742f, 0.3747142f, 0.0f),
    Vector4(-0.738555f, 0.5732265f, 0.3548914f, 0.0f),   Vector4(0.1586636f, -0.929091f, 0.3340896f, 0.0f),
    Vector4(0.5146592f, 0.7985595f, 0.3121356f, 0.0f),   Vector4(-0.9260247f, -0.2430522f, 0.2887972f, 0.0f),
    Vector4(0.8533716f, -0.4496582f, 0.2637506f, 0.0f),  Vector4(-0.3278843f, 0.9146315f, 0.2365186f, 0.0f),
    Vector4(-0.3787052f, -0.9022219f, 0.2063445f, 0.0f), Vector4(0.8947162f, 0.4122363f, 0.1718843f, 0.0f),
    Vector4(-0.9442591f, 0.3023428f, 0.1302441f, 0.0f),  Vector4(0.4949869f, -0.8659353f, 0.0717218f, 0.0f),
}};
// Looks a level up by the number of samples it holds, not by its position. A quality of 16 gives
// the samp16 row; 12, 0 or -1 gives null, so the caller must test the result and choose its own
// fallback. The pointer leads into a static table and stays valid for the run.
const SSDO::QualityLevel* SSDO::FindQuality(int quality) {
    // The last number of a row halves as the count doubles, from 0.4 at 2 samples to 0.025 at 32;
    // the row for 64 has 0.025 as well.
    static const QualityLevel levels[] = {
        {samp2, sampSize2, 0.4f},    {samp4, sampSize4, 0.2f},     {samp8, sampSize8, 0.1f},
        {samp16, sampSize16, 0.05f}, {samp32, sampSize32, 0.025f}, {samp64, sampSize64, 0.025f},
    };
    // The projection compares each row's sample count, which saves a separate key that could drift
    // from the set. The cast matches the type of size(); a negative quality becomes a huge count
    // that no row has.
    const auto found = std::ranges::find(levels, static_cast<std::size_t>(quality),
                                         [](const QualityLevel& level) { return level.samples.size(); });
    // The end of the array is not a row, so it must become null before it leaves the function.
    return quality > 0 && found != std::end(levels) ? found : nullptr;
}

// Joins the sets from large to small into one list of 32 + 16 + 8 + 4 + 2 = 62 directions. The set
// of n then starts at index 64 - 2n: 32 at 0, 16 at 32, 8 at 48, 4 at 56 and 2 at 60.
const std::vector<Vector4>& SSDO::GetAdaptiveSamples() {
    // The vector is allocated once and never deleted, so the reference holds even while other
    // static objects are being destroyed at exit.
    static const auto& samples = *new std::vector<Vector4>([] {
        using Set = std::span<const Vector4>;
        std::vector<Vector4> all;
        // The arrays differ in type because their lengths do, so spans bring them to one type that
        // a single loop can walk. This order fixes the start indexes; swapping two sets would move
        // them.
        for (const Set set : {Set(samp32), Set(samp16), Set(samp8), Set(samp4), Set(samp2)}) {
            all.insert(all.end(), set.begin(), set.end());
        }
        return all;
    }());
    return samples;
}

}  // namespace Torvik::Experimental
