// The build served on localhost and Debian's chromium, headless, with software WebGL 2.
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

export const pageUrl = (server) => `http://127.0.0.1:${server.address().port}/index.html`;

export async function openBuild(dir) {
  const server = await serve(dir, 0);
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  return { server, browser, url: pageUrl(server) };
}
