// Softens a mask: five taps across the blur's width, so that cut edges are not jagged.
uniform float _BlurX;
uniform float _BlurY;

vec4 Shade()
{
    vec2 d = vec2(_BlurX, _BlurY) * 0.5;
    vec4 sum = texture(_MainTex, uv) * 0.2;
    sum += texture(_MainTex, uv + vec2(d.x, d.y)) * 0.2;
    sum += texture(_MainTex, uv + vec2(-d.x, d.y)) * 0.2;
    sum += texture(_MainTex, uv + vec2(d.x, -d.y)) * 0.2;
    sum += texture(_MainTex, uv + vec2(-d.x, -d.y)) * 0.2;
    return sum;
}
