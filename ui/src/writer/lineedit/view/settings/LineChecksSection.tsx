// The Settings dialog's Line Editing checks: each check a switch under its
// group, and under House style the three choices the house check reads.

import type { SettingsSectionProps } from "../../../../settings/dialog/model";
import { updateSettings } from "../../../../settings";
import { LINE_CHECKS, type LineCheckId } from "../../model";

const GROUPS = [
  ["errors", "Errors"],
  ["style", "Style"],
  ["house", "House style"],
] as const;

type HouseKey = "lineQuotes" | "lineEllipsis" | "lineDash";

// The house check's three choices, as the Writing tab lists them.
const HOUSE: readonly { key: HouseKey; label: string; hint: string; options: { value: string; label: string }[] }[] = [
  {
    key: "lineQuotes",
    label: "Quote marks",
    hint: "Any leaves your quote marks alone.",
    options: [
      { value: "any", label: "Any" },
      { value: "double", label: "“Double”" },
      { value: "single", label: "‘Single’" },
    ],
  },
  {
    key: "lineEllipsis",
    label: "Ellipses",
    hint: "Any flags only a beat that mixes the two.",
    options: [
      { value: "any", label: "Any" },
      { value: "char", label: "… one mark" },
      { value: "dots", label: "... three dots" },
    ],
  },
  {
    key: "lineDash",
    label: "Dashes",
    hint: "Any leaves your dashes alone.",
    options: [
      { value: "any", label: "Any" },
      { value: "em", label: "Em —" },
      { value: "en", label: "Spaced en –" },
    ],
  },
];

export function LineChecksSection({ settings, rows }: SettingsSectionProps) {
  const { SwitchRow, ChoiceRow } = rows;
  const off = settings.writing.lineChecksOff;
  const setCheck = (id: LineCheckId, on: boolean) =>
    updateSettings((s) => {
      const now = s.writing.lineChecksOff.filter((c) => c !== id);
      return { ...s, writing: { ...s.writing, lineChecksOff: on ? now : [...now, id] } };
    });
  const setHouse = (key: HouseKey, value: string) => updateSettings((s) => ({ ...s, writing: { ...s.writing, [key]: value } }));
  return (
    <>
      {GROUPS.map(([group, title]) => (
        <div key={group} className="qm-settings-subgroup">
          <h4 className="qm-settings-subtitle">{title}</h4>
          {LINE_CHECKS.filter((c) => c.group === group).map((c) => (
            <SwitchRow key={c.id} label={c.label} hint={c.hint} checked={!off.includes(c.id)} onChange={(on) => setCheck(c.id, on)} />
          ))}
          {group === "house"
            ? HOUSE.map((h) => (
                <ChoiceRow
                  key={h.key}
                  label={h.label}
                  hint={h.hint}
                  options={h.options}
                  value={settings.writing[h.key]}
                  onChange={(v) => setHouse(h.key, v)}
                />
              ))
            : null}
        </div>
      ))}
    </>
  );
}
