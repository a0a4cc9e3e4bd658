// The pattern checks the planner runs over the board, in the order the
// writer reads them. Each rule is on while its `defaultOn` says so; there is
// no per-rule switch.

export type PatternCategory = "Pacing" | "Character" | "Setting" | "Setups & payoffs";
export type PatternRuleId = "static-run" | "character-quiet" | "location-repeat" | "plant-unpaid";
export type Severity = "warn" | "info";

export interface PatternCheck {
  id: PatternRuleId;
  category: PatternCategory;
  label: string;
  description: string;
  severity: Severity;
  /** A count of scenes. */
  threshold: number;
  defaultOn: boolean;
}

export const CATEGORY_ORDER: readonly PatternCategory[] = ["Pacing", "Character", "Setting", "Setups & payoffs"];

export const PATTERN_CHECKS: readonly PatternCheck[] = [
  {
    id: "static-run",
    category: "Pacing",
    label: "Static run",
    description: "Consecutive scenes all marked Static, where the pace never changes gear.",
    severity: "warn",
    threshold: 3,
    defaultOn: true,
  },
  {
    id: "character-quiet",
    category: "Character",
    label: "Character gone quiet",
    description: "An established character who then disappears for a long stretch of scenes.",
    severity: "info",
    threshold: 6,
    defaultOn: true,
  },
  {
    id: "location-repeat",
    category: "Setting",
    label: "Same location running",
    description: "Consecutive scenes all set in the same place.",
    severity: "info",
    threshold: 4,
    defaultOn: true,
  },
  {
    id: "plant-unpaid",
    category: "Setups & payoffs",
    label: "Plant left hanging",
    description: "Something planted a long way back that has not reappeared or paid off.",
    severity: "warn",
    threshold: 8,
    defaultOn: true,
  },
];

/** The rule with an id. */
export function patternCheck(id: PatternRuleId): PatternCheck {
  const rule = PATTERN_CHECKS.find((r) => r.id === id);
  if (!rule) throw new Error(`No pattern check "${id}"`);
  return rule;
}
