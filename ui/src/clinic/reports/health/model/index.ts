export { healthLabel, healthScore, storyHealth, type HealthFactor, type StoryHealth } from "./storyHealth";
