// The forecast on every change: ten projects of three books each, deadlines
// up to two years out, every card with a weight so the scene walk runs.

import { bench, describe } from "vitest";
import { forecast, type Pace } from "./forecast";
import { book, everyDay, project } from "./testSchedule";
import { addDays } from "./days";

const today = "2026-01-05";
const pace: Pace = { wordsPerHour: 480, quick: 600, slow: 380, source: "history", days: 20 };
const projects = Array.from({ length: 10 }, (_, p) =>
  project(
    `p${p}`,
    Array.from({ length: 3 }, (_, b) =>
      book(`p${p}:b${b}`, {
        deadline: addDays(today, 730 - p * 20 - b * 7),
        bookTarget: 90000,
        cards: Array.from({ length: 60 }, (_, c) => ({
          target: 1500,
          written: c < 10 ? 1500 : 0,
          uid: `p${p}b${b}c${c}`,
          title: `Scene ${c}`,
          weight: { t: c % 4, d: (c + 1) % 4, e: c % 6 },
        })),
      }),
    ),
    { focus: p === 0 },
  ),
);

describe("forecast", () => {
  bench("10 projects × 3 books, deadlines two years out", () => {
    forecast({ today, projects, week: { ...everyDay(2), minDaily: 300 }, pace, fixed: null, jobMinutes: {} });
  });
});
