// The days from one start on, with their weekdays and the week's hours,
// made once per plan and extended as far as a walk reaches: the forecast and
// the finish dates walk thousands of days on every change.

import { weekdayOf } from "./days";
import type { Week } from "./scheduleRecord";

const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];

function leap(y: number): boolean {
  return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0;
}

function pad2(n: number): string {
  return n < 10 ? `0${n}` : String(n);
}

/** Days counted from `start`: index 0 is the start. */
export class Calendar {
  readonly days: string[] = [];
  readonly weekdays: number[] = [];
  readonly hours: number[] = [];
  private y: number;
  private m: number;
  private d: number;
  private wd: number;
  private readonly off: Set<string>;

  constructor(
    start: string,
    private readonly week: Week,
  ) {
    const [y, m, d] = start.split("-").map(Number);
    this.y = y;
    this.m = m;
    this.d = d;
    this.wd = weekdayOf(start);
    this.off = new Set(week.daysOff);
    // Years outside 0..9999 take the slow road of the day texts; no plan reaches them.
    if (!(y >= 0 && y <= 9999)) throw new RangeError("a plan starts within the years 0 to 9999");
  }

  /** The day at index `i`, made when first asked. */
  day(i: number): string {
    this.reach(i);
    return this.days[i];
  }

  /** The week's hours of the day at index `i`: 0 on a day off, the latest covering block, else its weekday's. */
  hoursAt(i: number): number {
    this.reach(i);
    return this.hours[i];
  }

  private reach(i: number): void {
    while (this.days.length <= i) {
      const day = `${String(this.y).padStart(4, "0")}-${pad2(this.m)}-${pad2(this.d)}`;
      this.days.push(day);
      this.weekdays.push(this.wd);
      this.hours.push(this.hoursOf(day, this.wd));
      this.step();
    }
  }

  private hoursOf(day: string, wd: number): number {
    if (this.off.has(day)) return 0;
    const blocks = this.week.blocks;
    for (let b = blocks.length - 1; b >= 0; b--) if (blocks[b].from <= day && day <= blocks[b].to) return Math.max(0, blocks[b].hours ?? 0);
    return Math.max(0, this.week.hours[wd] ?? 0);
  }

  private step(): void {
    this.wd = (this.wd + 1) % 7;
    const len = this.m === 2 && leap(this.y) ? 29 : MONTH_DAYS[this.m - 1];
    if (++this.d > len) {
      this.d = 1;
      if (++this.m > 12) {
        this.m = 1;
        this.y++;
      }
    }
  }
}
