// A jigsaw piece: the picture where its mask is set, with a soft bevel lit from the upper left.
// uv1.xy is the place in the mask texture, uv2.x how much bevel the piece shows (none once it is placed).
uniform sampler2D _MaskTex;
uniform float _EffectSize;
uniform vec4 _EffectStrength;

float Mask(vec2 at)
{
    return texture(_MaskTex, at).r;
}

vec4 Shade()
{
    vec2 at = uv1.xy;
    float mask = Mask(at);
    if (mask <= 0.0) {
        return vec4(0.0);
    }
    // The effect's size is a share of the mask's width; on a tall mask the same distance is a smaller share of its
    // height.
    vec2 size = vec2(textureSize(_MaskTex, 0));
    vec2 toLight = vec2(-_EffectSize, _EffectSize * size.x / size.y) * 0.7071;
    float bevel = 0.0;
    for (int i = 1; i <= 4; ++i) {
        float f = float(i) / 4.0;
        bevel += Mask(at - toLight * f) - Mask(at + toLight * f);
    }
    bevel *= 0.25 * uv2.x;
    vec4 texel = MainTexel() * color;
    float light = min(max(bevel, 0.0) * _EffectStrength.x * 1.6, 1.0);
    float shade = min(max(-bevel, 0.0) * _EffectStrength.y * 1.6, 1.0);
    texel.rgb = mix(texel.rgb, vec3(texel.a), light) * (1.0 - shade);
    return texel * mask;
}
