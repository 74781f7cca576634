// Covers the screen from the darkest part of `_TranTex` to the lightest, or the other way when `_Negative`.
uniform float _Threshold;   // 0 covers nothing, 1 everything.
uniform float _Cutoff;      // What stays covered whatever the threshold.
uniform float _FadeBorder;  // The width of the soft edge, in the same measure.
uniform float _Negative;
uniform float _UseColor;    // 1 for plain `_Color`, without the pattern.
uniform vec4 _Color;
uniform sampler2D _TranTex;
uniform vec2 _TranTexScale;
uniform sampler2D _PatternTex;
uniform vec2 _PatternTexScale;

void main() {
  vec2 point = vUv - 0.5;
  float order = texture2D(_TranTex, clamp(point * _TranTexScale + 0.5, 0.005, 0.995)).r;
  order = mix(order, 1.0 - order, _Negative);
  float border = max(_FadeBorder, 0.001);
  float covered = smoothstep(order, order + border, max(_Threshold, _Cutoff) * (1.0 + border));

  float print = texture2D(_PatternTex, point * _PatternTexScale).a * (1.0 - _UseColor);
  gl_FragColor = vec4(mix(_Color.rgb, vec3(1.0), 0.35 * print), 1.0) * _Color.a * covered;
}
