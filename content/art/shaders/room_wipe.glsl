// Scrubs a sprite away from the bottom up, behind a line of suds. The renderer's alpha is how much is left.
uniform vec4 _SudsColor;

void main() {
  vec4 sprite = texture2D(uAtlas, vAtlasUv);
  float bubbles = 0.022 * abs(sin(vUv.x * 22.0 + vColor.a * 9.0)) + 0.03 * sin(vUv.x * 5.0 - vColor.a * 7.0);
  float above = vUv.y - bubbles - mix(1.1, -0.2, vColor.a);
  float suds = 1.0 - smoothstep(0.045, 0.048, above);
  gl_FragColor = mix(sprite, _SudsColor, suds) * smoothstep(-0.03, 0.0, above);
}
