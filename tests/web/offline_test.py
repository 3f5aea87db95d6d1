"""After one visit the game opens and plays with the network cut, and the
browser finds it installable: a manifest with icons, and a service worker."""
import unittest

from page_driver import Page, Site, site_folder


class OfflineTest(unittest.TestCase):
    def test_opens_and_plays_with_the_network_cut(self):
        site = Site(site_folder())
        page = Page(size=(900, 700))
        self.addCleanup(page.close)
        self.addCleanup(site.close)
        page.open(site.url())
        page.wait_for(lambda: page.js("return !!navigator.serviceWorker.controller"),
                      "the service worker to take the page")
        self.assertEqual(page.cdp("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = page.cdp("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertIn('"name": "Cirrovane"', manifest["data"])

        site.close()
        page.driver.refresh()
        page.open(page.driver.current_url)
        self.assertTrue(page.js("return !!navigator.serviceWorker.controller"))
        self.assertEqual(page.prompt(), "移動指令")
        page.order_turn(page.game())
        self.assertEqual(page.prompt(), "行動中")
        page.wait_idle()
        self.assertEqual(page.prompt(), "移動指令")
        page.driver.get(site.url("?seed=4"))
        page.open(page.driver.current_url)
        self.assertEqual(page.prompt(), "移動指令", "a seed in the address is the same page")


if __name__ == "__main__":
    unittest.main(verbosity=2)
