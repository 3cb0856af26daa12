// Washes a sprite towards white: 0 leaves it as it is, 1 makes it a white shape.
uniform float _StrongTintFade;

vec4 Shade()
{
    vec4 texel = MainTexel() * color;
    return vec4(mix(texel.rgb, vec3(texel.a), clamp(_StrongTintFade, 0.0, 1.0)), texel.a);
}
