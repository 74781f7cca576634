// A curtain of paw prints with a hole in the shape of a cat's head. It is drawn on a square.
uniform float _Opening;  // 0 is shut; at 1 the hole clears the corners of any screen.
uniform float _Tilt;     // Radians.
uniform vec4 _Curtain;
uniform vec4 _Print;
uniform vec4 _Hem;
uniform vec4 _Ink;
uniform sampler2D _Pattern;
uniform vec2 _PatternScale;

// Lengths are shares of the square's side.
const float kLargestHead = 0.56;
const float kInk = 0.0045;
const float kHem = 0.016;
const float kBlur = 0.0006;

// Signed distances, negative inside, from a head of radius 1.
float Ear(vec2 point) {
  const vec2 kTip = vec2(0.86, 1.2);
  vec2 fromTip = point - kTip;
  vec2 outer = normalize(vec2(1.0, 0.1));
  vec2 inner = normalize(vec2(-0.55, 1.0));
  vec2 sides = vec2(dot(fromTip, outer), dot(fromTip, inner));
  float wedge = min(sides.x, sides.y) > 0.0 ? length(fromTip) : max(sides.x, sides.y);
  return max(wedge - 0.1, 0.3 - point.y);
}

float Head(vec2 point) {
  point.x = abs(point.x);
  return min(length(point * vec2(0.86, 1.0)) - 1.0, Ear(point));
}

float Beyond(float edge, float distance) { return smoothstep(edge - kBlur, edge + kBlur, distance); }

void main() {
  vec2 point = vUv - 0.5;
  mat2 turn = mat2(cos(_Tilt), -sin(_Tilt), sin(_Tilt), cos(_Tilt));
  float size = max(_Opening * kLargestHead, 0.0001);
  // The hem shrinks away with the last of the hole.
  float shut = (1.0 - min(_Opening * 12.0, 1.0)) * (kHem + 2.0 * kInk);
  float distance = Head(turn * point / size) * size + shut;

  vec3 color = mix(_Curtain.rgb, _Print.rgb, texture2D(_Pattern, point * _PatternScale).a);
  color = mix(_Hem.rgb, color, Beyond(kInk + kHem, distance));
  color = mix(_Ink.rgb, color, Beyond(kInk, distance));
  gl_FragColor = vec4(color, 1.0) * Beyond(0.0, distance) * vColor.a;
}
