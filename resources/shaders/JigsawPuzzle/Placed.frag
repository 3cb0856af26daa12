// A placed jigsaw piece: the picture where its mask is set, as the loose piece's shader draws it once its bevel is
// gone, without reading the mask for a bevel.
uniform sampler2D _MaskTex;

vec4 Shade()
{
    return MainTexel() * color * texture(_MaskTex, uv1.xy).r;
}
