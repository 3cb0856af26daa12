// Softens a mask, so that cut edges are not jagged. Each of the four taps falls between texels, and so already averages
// four of them.
uniform float _BlurX;
uniform float _BlurY;

vec4 Shade()
{
    vec2 d = vec2(_BlurX, _BlurY) * 0.5;
    vec4 sum = texture(_MainTex, uv + vec2(d.x, d.y));
    sum += texture(_MainTex, uv + vec2(-d.x, d.y));
    sum += texture(_MainTex, uv + vec2(d.x, -d.y));
    sum += texture(_MainTex, uv + vec2(-d.x, -d.y));
    return sum * 0.25;
}
