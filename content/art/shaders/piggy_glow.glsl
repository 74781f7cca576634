// Turns a sprite to gold, from the bottom up, as _Value goes from 0 to 1.
uniform float _Value;
uniform vec4 _Glow;

void main() {
  vec4 sprite = SpriteColor();
  float level = _Value * 1.3 - 0.15 + 0.02 * sin(vUv.x * 20.0);
  float glow = 1.0 - smoothstep(level - 0.1, level + 0.1, vUv.y);
  float brightness = dot(sprite.rgb, vec3(0.3, 0.6, 0.1));
  gl_FragColor = vec4(mix(sprite.rgb, min(_Glow.rgb * brightness * 1.45, vec3(sprite.a)), glow), sprite.a);
}
