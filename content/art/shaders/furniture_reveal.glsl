// New furniture appears as a solid shape, which drains away upwards. At 0 and at 1 it is drawn as it is.
uniform float _TransitionValue;
uniform vec4 _SolidColor;

void main() {
  vec4 sprite = SpriteColor();
  float edge = _TransitionValue * _TransitionValue * 1.5 - 0.5;
  float solid = step(0.001, _TransitionValue) * smoothstep(edge, edge + 0.3, vUv.y);
  gl_FragColor = mix(sprite, vec4(_SolidColor.rgb, 1.0) * sprite.a, solid * _SolidColor.a);
}
