// The .NET plug-in of the plug-in window's tests, compiled by mcs when the tests are built. It keeps the host's two
// callbacks, which arrive as entry addresses in System.Int32, and calls them as a plug-in does.
using System;
using System.Runtime.InteropServices;
using System.Threading;

namespace QuarvoTest
{
    [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
    public delegate void ProgressCallback(int percentage, [MarshalAs(UnmanagedType.LPWStr)] string message);

    [UnmanagedFunctionPointer(CallingConvention.Cdecl)]
    public delegate IntPtr SystemDataCallback([MarshalAs(UnmanagedType.LPWStr)] string request);

    // Half way with "half", a request for the databases, one second of work, then a non-empty answer as the message
    // "Answer: " + answer (without its final line break) outside the progress range, an empty message at 70 and a
    // message with characters beyond Latin-1 outside the progress range. Nothing but the request follows "half"
    // before the second of work, so a test that has seen "half" sees the window half way.
    public class ProgressPlugin
    {
        ProgressCallback progress;
        SystemDataCallback systemData;

        public void RegisterCallbacks(int progressAddress, int systemDataAddress)
        {
            progress = (ProgressCallback)Marshal.GetDelegateForFunctionPointer(new IntPtr(progressAddress),
                                                                               typeof(ProgressCallback));
            systemData = (SystemDataCallback)Marshal.GetDelegateForFunctionPointer(new IntPtr(systemDataAddress),
                                                                                   typeof(SystemDataCallback));
        }

        public int StartPlugin(string parameters)
        {
            progress(50, "half");
            string answer = Marshal.PtrToStringUni(systemData("RequestData=Databases"));
            Thread.Sleep(1000);
            if (!string.IsNullOrEmpty(answer)) progress(-1, "Answer: " + answer.TrimEnd());
            progress(70, "");
            progress(-1, "Node: " + (parameters.Contains("\"TQOMDB_Database\"") ? "database" : "other") +
                         ", limit \u2265 5 \u00b5m");
            return 42;
        }
    }

    // A plug-in whose run fails at once.
    public class FailingPlugin
    {
        public void RegisterCallbacks(int progressAddress, int systemDataAddress) { }

        public int StartPlugin(string parameters)
        {
            throw new InvalidOperationException("run refused");
        }
    }

    // A plug-in that cannot be created.
    public class RefusingPlugin
    {
        public RefusingPlugin()
        {
            throw new InvalidOperationException("constructor refused");
        }

        public void RegisterCallbacks(int progressAddress, int systemDataAddress) { }
    }

    // The calls of the host by name with their arguments and results.
    public class HostProbe
    {
        public string Describe(string text, int count)
        {
            return text + " x" + count;
        }

        public int Length(string text)
        {
            return text.Length;
        }

        public void Nothing() { }

        public string Fail(string reason)
        {
            throw new ArgumentException(reason);
        }
    }
}
