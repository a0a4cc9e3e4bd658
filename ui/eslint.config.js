// Lint rules of the interface: the recommended JavaScript and TypeScript sets
// and the rules of hooks. Formatting is Prettier's, not the linter's.
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

// The functions engines may round differently, which pictures take from their own engine instead.
// prettier-ignore
const ENGINE_OWN = ["sin", "cos", "tan", "asin", "acos", "atan", "atan2", "sinh", "cosh", "tanh", "exp", "expm1", "log", "log1p", "log2", "log10", "pow", "cbrt", "hypot"];

export default tseslint.config(
  { ignores: ["dist/**", "node_modules/**"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  { rules: { "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_", caughtErrors: "none" }] } },
  {
    files: ["**/*.{ts,tsx,js,mjs,cjs}"],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    files: ["*.{js,cjs,mjs,ts}", "scripts/**"],
    languageOptions: { globals: { ...globals.node } },
  },
  {
    files: ["src/**/*.{ts,tsx}"],
    plugins: { "react-hooks": reactHooks },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      "react-hooks/exhaustive-deps": "warn",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_", caughtErrors: "none" }],
      // The sanitisers and text cleaners match control characters on purpose.
      "no-control-regex": "off",
      // A result starts as the failure it is until a step proves otherwise (the save
      // flow reads that way on purpose), so that first value is never "useless".
      "no-useless-assignment": "off",
    },
  },
  {
    // A picture must be the same text in every engine, and engines' `Math` differ in the last bit:
    // the pictures take these functions from the picture engine's own kernels, and the kernels
    // themselves lean on none of them.
    files: ["src/locations/pictures/**/*.ts"],
    ignores: ["**/*.test.ts", "**/*.bench.ts"],
    rules: {
      "no-restricted-properties": [
        "error",
        ...ENGINE_OWN.map((property) => ({
          object: "Math",
          property,
          message: "Use the picture engine's own (painters/math.ts): Math's differs between engines.",
        })),
      ],
      "no-restricted-syntax": [
        "error",
        // Squares and whole powers of a written number (2 ** k, 10 ** k) are exact everywhere.
        {
          selector: "BinaryExpression[operator='**']:not([right.value=2]):not([left.type='Literal'])",
          message: "Use pow() from painters/math.ts: engines differ on `**`.",
        },
      ],
    },
  },
);
