// Softens a mask, so that cut edges are not jagged. Each of the four taps falls between texels, and so already averages
// four of them. The place read is the pixel's own, not one carried from the corners of what is drawn: then a pixel
// comes out the same whatever shape is drawn over it, a strip along an edge or the whole texture.
uniform float _BlurX;
uniform float _BlurY;

vec4 Shade()
{
    vec2 at = gl_FragCoord.xy / vec2(textureSize(_MainTex, 0));
    vec2 d = vec2(_BlurX, _BlurY) * 0.5;
    vec4 sum = texture(_MainTex, at + vec2(d.x, d.y));
    sum += texture(_MainTex, at + vec2(-d.x, d.y));
    sum += texture(_MainTex, at + vec2(d.x, -d.y));
    sum += texture(_MainTex, at + vec2(-d.x, -d.y));
    return sum * 0.25;
}
