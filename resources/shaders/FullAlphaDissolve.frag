// A warm glow over a freshly placed piece that breaks up and drains away as the fade runs from 0 to 1, with a bright
// rim where it is giving way.
uniform float _FullAlphaDissolveFade;

float Hash(vec2 cell)
{
    return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453);
}

float Noise(vec2 point)
{
    vec2 cell = floor(point);
    vec2 along = fract(point);
    along = along * along * (3.0 - 2.0 * along);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), along.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), along.x), along.y);
}

vec4 Shade()
{
    vec4 texel = MainTexel() * color;
    float fade = clamp(_FullAlphaDissolveFade, 0.0, 1.0);
    float grain = Noise(uv * 160.0) * 0.7 + Noise(uv * 41.0) * 0.3;
    float rim = smoothstep(fade - 0.1, fade, grain) * (1.0 - smoothstep(fade, fade + 0.1, grain));
    float unswept = step(fade, grain);
    float glow = (0.45 * unswept + 0.9 * rim) * (1.0 - fade * fade);
    vec3 warm = vec3(1.0, 0.9, 0.62) * texel.a;
    return vec4(mix(texel.rgb, warm, glow), texel.a);
}
