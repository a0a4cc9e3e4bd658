// Lint rules of the interface: the recommended JavaScript and TypeScript sets
// and the rules of hooks. Formatting is Prettier's, not the linter's.
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";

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
);
